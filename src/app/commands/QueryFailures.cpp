#include "app/commands/QueryFailures.h"

#include "cvs/CvsCommand.h"

#include <algorithm>

void QueryFailures::fail(const CvsCommand& query, const QString& message)
{
    const File directory = _directoryOf(query);
    m_failures.removeIf([&directory](const Failure& failure) { return failure.directory == directory; });
    // What cvs says rarely names the directory, and the user may be elsewhere by the time it is read.
    const QString& subject = query.argument(0);
    m_failures.append({directory, query.type(), subject, tr("'%1': %2").arg(subject, message)});
}

void QueryFailures::succeed(const CvsCommand& query)
{
    const File directory = _directoryOf(query);
    m_failures.removeIf([&](const Failure& failure) {
        return (query.type() == CvsCommand::STATUS && failure.directory == directory) ||
               (failure.type == query.type() && failure.subject == query.argument(0));
    });
}

QString QueryFailures::latest(const File& directory) const
{
    const auto found =
        std::ranges::find(m_failures.crbegin(), m_failures.crend(), directory, &Failure::directory);
    return found == m_failures.crend() ? QString() : found->message;
}

File QueryFailures::_directoryOf(const CvsCommand& query)
{
    // A log names a file, the others their directory.
    const File subject = query.argument(0);
    return query.type() == CvsCommand::LOG ? subject.path() : subject;
}

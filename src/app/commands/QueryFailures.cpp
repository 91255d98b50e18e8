#include "app/commands/QueryFailures.h"

#include "cvs/CvsCommand.h"

void QueryFailures::fail(const CvsCommand& query, const QString& message)
{
    const File directory = _directoryOf(query);
    m_failures.removeIf([&directory](const Failure& failure) { return failure.directory == directory; });
    m_failures.append({directory, query.type(), query.argument(0), message});
}

void QueryFailures::succeed(const CvsCommand& query)
{
    const File directory = _directoryOf(query);
    m_failures.removeIf([&](const Failure& failure) {
        return (query.type() == CvsCommand::STATUS && failure.directory == directory) ||
               (failure.type == query.type() && failure.subject == query.argument(0));
    });
}

File QueryFailures::_directoryOf(const CvsCommand& query)
{
    // A log names a file, the others their directory.
    const File subject = query.argument(0);
    return query.type() == CvsCommand::LOG ? subject.path() : subject;
}

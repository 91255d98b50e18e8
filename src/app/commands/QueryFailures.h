#pragma once

#include "foundation/File.h"

#include <QList>
#include <QString>

class CvsCommand;

/// The failures of statuses, dry runs and logs that still stand. A failure stands until a later status of
/// its directory succeeds, or the same query does; a later failure in the same directory replaces it.
class QueryFailures
{
public:
    void fail(const CvsCommand& query, const QString& message);
    void succeed(const CvsCommand& query);

    /// The latest failure that stands, or an empty text.
    [[nodiscard]] QString latest() const
    {
        return m_failures.isEmpty() ? QString() : m_failures.last().message;
    }

private:
    struct Failure
    {
        File directory;
        int type = 0;
        QString subject;
        QString message;
    };

    [[nodiscard]] static File _directoryOf(const CvsCommand& query);

    QList<Failure> m_failures; ///< The latest last.
};

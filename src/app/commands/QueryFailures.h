#pragma once

#include "foundation/File.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CvsCommand;

/// The failures of statuses, dry runs and logs that still stand, each with the directory it belongs to. A
/// failure stands until a later status of its directory succeeds, or the same query does; a later failure in
/// the same directory replaces it.
class QueryFailures
{
    Q_DECLARE_TR_FUNCTIONS(QueryFailures)

public:
    void fail(const CvsCommand& query, const QString& message);
    void succeed(const CvsCommand& query);

    /// The latest failure that stands in @p directory, led by what failed, or an empty text.
    [[nodiscard]] QString latest(const File& directory) const;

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

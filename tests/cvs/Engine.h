#pragma once

#include "cvs/CvsInterface.h"
#include "support/TestApplication.h"

/// A CvsInterface that notes down all that it reports.
class Engine : public CvsInterface
{
public:
    using Statuses = QMap<QString, FileInfo::Status>;

    explicit Engine(const QString& program = "cvs");

    /// Runs the event loop until every command has ended; returns whether they did.
    [[nodiscard]] bool drain();

    /// Drains the queue and returns, then forgets, the last status of each file, by its name below
    /// @p directory.
    [[nodiscard]] Statuses takeStatuses(const File& directory);

    QStringList events; ///< Such as "started cvs update".
    QString log;        ///< Without the echo.
    QString echo;
    QStringList failures;
    QStringList locks;
    FileInfo::List records;
    QMap<File, Revision::List> revisions;
    QMap<CvsCommand::Id, File> scratchFiles;

private:
    TestApplication m_application;
    int m_pending = 0;
};

/// Returns records for the @p names in @p directory.
[[nodiscard]] FileInfo::List filesIn(const File& directory, const QStringList& names);

/// Writes a shell script that stands in for cvs into @p directory, and returns its name.
[[nodiscard]] File standIn(const File& directory, const QByteArray& script);

#pragma once

#include "cvs/CvsCommand.h"
#include "cvs/FileInfo.h"
#include "cvs/Revision.h"
#include "cvs/ScratchFileWriter.h"
#include "foundation/Counter.h"
#include "foundation/File.h"
#include "foundation/Format.h"

#include <QColor>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class CvsJob;

/// Runs cvs commands one after the other, through the program that the option `CVS` names, and reports
/// what they say. It shows nothing itself.
///
/// A request on an idle interface starts its command before it returns. Every command is announced by
/// commandAdded(), and ends either with commandRemoved(), or with commandStarted() and later
/// commandCompleted(). Receivers may make requests and abort; one that opens a modal dialog should be
/// connected with Qt::QueuedConnection, so that the queue does not wait for it.
class CvsInterface : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit CvsInterface(QObject* parent = nullptr);

    /// Lets the runningWrite() finish by itself after the program; stops any other cvs that runs and waits
    /// for it. Removes the comment files of the commits that will not run. Emits nothing.
    ~CvsInterface() override;

    /// These two look at @p directory alone: at all its files when @p files is empty.
    void logStatus(const File& directory, const FileInfo::List& files = {});
    void fakeUpdate(const File& directory, const FileInfo::List& files = {});

    /// These two cover the whole tree when @p files is empty. Each directory among the files becomes a
    /// command of its own, at the end of the queue.
    void update(const File& directory, const FileInfo::List& files = {});
    /// The interface removes @p commentFile when the last commit that needs it has ended, in whatever way.
    void commit(const File& directory, const File& commentFile, const FileInfo::List& files = {});

    void add(const File& directory, const FileInfo::List& files);
    void remove(const File& directory, const FileInfo::List& files);

    /// Queues one command for each module. @p localName counts only when there is exactly one.
    void checkOut(const File& directory, const QString& root, const QStringList& modules,
                  const File& localName);

    void logRevisions(const File& file);

    /// Returns the id by which revisionAvailable() names this request.
    CvsCommand::Id checkOutRevision(const File& file, const QString& revision);

    /// Drops the waiting commands whose type is in @p mask, and stops the running one if its type is.
    /// That one reports no more records, and completes when cvs has cleaned up and gone.
    void abort(int mask = CvsCommand::ALL);
    void abort(const CvsCommand& command);

    /// The running command if it changes the working copy or the repository, and is not waiting for
    /// somebody's lock. cvs has no point at which it could stop such a command without leaving a change
    /// half made.
    [[nodiscard]] std::optional<CvsCommand> runningWrite() const;

    /// The process of the running command's cvs, or 0.
    [[nodiscard]] qint64 processId() const;

    /// Gets ready for the program to end: drops the waiting commands, stops the running one unless it is
    /// the runningWrite(), or once it waits for a lock, and runs nothing that is requested from now on.
    /// Emits woundDown() when nothing runs any more, maybe before it returns.
    void windDown();
    [[nodiscard]] bool isWoundDown() const { return m_windingDown && !m_job; }

    /// Tells whether @p directory belongs to a working copy.
    [[nodiscard]] static bool isCvsPath(const File& directory);

    /// Reads root() and repository() from the working directory @p directory, and logs them.
    bool updateRepositoryPath(const File& directory);
    [[nodiscard]] const QString& root() const { return m_root; }
    [[nodiscard]] const QString& repository() const { return m_repository; }

    /// Reads which names cvs knows in @p directory; isCvsFile() answers for the last one read.
    bool updateEntries(const File& directory);
    [[nodiscard]] bool isCvsFile(const File& file) const;

signals:
    void scratchFileAdded(const File& scratchFile);

    /// The whole history of @p file, in the order of cvs: once, just before its log completes. Not
    /// emitted for a file without revisions, nor for a log that was aborted.
    void revisionsAvailable(const File& file, const Revision::List& revisions);

    void revisionAvailable(const File& file, const File& scratchFile, CvsCommand::Id request);

    /// The records that one piece of output completed: maybe none, and hundreds of pieces for a large
    /// directory. They are documents with absolute names, whose details have not been read. Those of
    /// an update, checkout or commit may lie below @p directory, which is the command's argument 0.
    void statusAvailable(const File& directory, const FileInfo::List& records);

    void commandAdded(const CvsCommand& command);
    void commandRemoved(const CvsCommand& command);
    void commandStarted(const CvsCommand& command);
    /// Also follows a failure or an abort.
    void commandCompleted(const CvsCommand& command);

    /// One or more whole lines for the log. The output of cvs is echoed with verbosity 1.
    void messageAvailable(const QString& text, Format::TextFormatFlags format = {}, const QColor& color = {},
                          int verbosity = 0);

    /// cvs waits for somebody's lock, and goes on waiting unless it is aborted. At most once a command.
    void lockFound(const QString& user, const QString& directory);

    /// Something went wrong that the user must be told, in the plain text @p message. At most once a
    /// command, before it completes; for a status, dry run or log only when cvs cannot be started.
    void commandFailed(const CvsCommand& command, const QString& message);

    /// A status, dry run or log has crashed or ended with errors, so what is known may be out of date.
    void queryFailed(const CvsCommand& command, const QString& message);
    /// A status, dry run or log has ended well, so cvs has said all that it had to.
    void querySucceeded(const CvsCommand& command);

    /// After windDown(), the last command has ended.
    void woundDown();

private:
    /// Queues @p command last, or first where @p runsNext: a part of the running command that what follows
    /// that command counts on.
    void _addCommand(const CvsCommand& command, bool runsNext = false);
    void _runQueue();
    void _run(const CvsCommand& command);
    /// cvs is handed the local names of its operands, which QProcess keeps while it runs: made one by one
    /// from full names, they would take 0.5 MiB more for a status of 10,000 files than the same names
    /// of the Entries, which are held anyway.
    void _shareEntryNames(QStringList& arguments) const;
    void _commandCompleted();
    void _abortIf(const std::function<bool(const CvsCommand&)>& matches);
    void _releaseCommentFile(const CvsCommand& ended) const;

    QString m_root;
    QString m_repository;
    QString m_entriesDirectory; ///< Without a trailing slash.
    /// Local names: a directory of 10,000 would take 2 MiB more with full ones. Null where unreadable.
    std::shared_ptr<const QSet<QString>> m_entries;

    CvsJob* m_job = nullptr; ///< The running command.
    QList<CvsCommand> m_waiting;
    bool m_queueHeld = false; ///< Set where a caller up the stack is going to start the next command.
    bool m_windingDown = false;
    ScratchFileWriter m_scratchFiles;
};

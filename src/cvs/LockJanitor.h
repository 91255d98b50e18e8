#pragma once

#include "foundation/File.h"

/// Removes, when it is destroyed, the locks that one ended cvs process has left in a local repository.
///
/// cvs cleans up from within its signal handler, which now and then crashes or misses a lock just taken,
/// and a lock that stays blocks everybody's commits. Locks bear the host and the process id of their
/// owner, so no others are touched. A server looks after its own.
class LockJanitor
{
public:
    /// @p process runs in @p workingDirectory and, if @p recursive, also in the directories below it.
    LockJanitor(const File& workingDirectory, qint64 process, bool recursive);
    ~LockJanitor();
    Q_DISABLE_COPY_MOVE(LockJanitor)

    /// Spares the search, for a process that has ended in good order.
    void dismiss() { m_directory.clear(); }

private:
    void _sweep(const File& directory) const;

    File m_directory; ///< In the repository; empty when there is nothing to do.
    QString m_owner;
    bool m_recursive;
};

/*
 * Names comment files so that a later start can tell which process made them, and removes those
 * whose process has ended. Both functions share one prefix, and count on what follows it having
 * three parts.
 */
#include "cvs/CommentFiles.h"

#include "foundation/DebugOutput.h"
#include "foundation/File.h"
#include "foundation/TimeStamp.h"
#include "foundation/Util.h"

#include <QDir>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace {

QString prefix()
{
    return "_cvs_commit_" + Util::user() + u'_';
}

/// A process that this user may not signal runs all the same.
bool runs(qint64 process)
{
    // Signal 0 only tests for the process; an id of 0 or less would address a whole group.
    return process > 0 && (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

} // namespace

QString CommentFiles::nameTemplate()
{
    const QString name =
        prefix() + QString("%1_%2_XXXXXX.tmp").arg(TimeStamp::now().unixTime()).arg(Util::pid());
    return File(name).addPath(Util::tmp());
}

void CommentFiles::removeLeftOvers()
{
    const QDir directory(Util::tmp());
    const qsizetype skipped = prefix().size();
    for (const QFileInfo& file : directory.entryInfoList({prefix() + "*.tmp"}, QDir::Files | QDir::Hidden)) {
        // The time, the process and the random part.
        const QStringList parts = file.fileName().sliced(skipped).split(u'_');
        bool isNumber = false;
        const qint64 process = parts.value(1).toLongLong(&isNumber);
        // For user "a" the pattern also matches files of user "a_b", which split into four parts,
        // not three.
        if (parts.size() != 3 || !isNumber || file.ownerId() != ::getuid() || runs(process))
            continue;
        DebugOutput::trace(1, "CommentFiles::removeLeftOvers - file: ", file.fileName());
        QFile::remove(file.filePath());
    }
}

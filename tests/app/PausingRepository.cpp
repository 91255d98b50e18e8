/*
 * A cvs commit is held half done by a loginfo hook, and the two sides meet in one temporary
 * directory: the hook makes "paused" there when it stops, and goOn() writes "go" to release it.
 */
#include "PausingRepository.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

const QStringList files{"a/x", "b/y"};

} // namespace

PausingRepository::PausingRepository() : CvsRepository({{files[0], "1\n"}, {files[1], "1\n"}})
{
    // cvs runs the hook after it has written each directory, and waits for it. cvs outlives the program that
    // started it, and so may outlive a test that dies.
    const WorkingCopy hook(m_hook.path());
    // mkdir succeeds for the first hook only, so later directories pass without a stop. The loop
    // also ends when the directory or this process is gone, and cat takes the log message that cvs
    // pipes in.
    hook.write(
        "hook",
        QString("cat >/dev/null\n"
                "if mkdir %1/paused 2>/dev/null; then\n"
                "    until [ -e %1/go ] || [ ! -d %1 ] || ! kill -0 %2 2>/dev/null; do sleep 0.05; done\n"
                "fi\n")
            .arg(m_hook.path())
            .arg(QCoreApplication::applicationPid())
            .toUtf8());
    WorkingCopy(File(root())).write("CVSROOT/loginfo", "ALL sh " + hook.file("hook").toUtf8() + '\n');
}

PausingRepository::~PausingRepository()
{
    goOn();
}

WorkingCopy PausingRepository::changedCopy(const QString& name) const
{
    const WorkingCopy copy = checkOut(name);
    for (const QString& file : files)
        copy.write(file, "2\n");
    return copy;
}

bool PausingRepository::hasPaused() const
{
    return File("paused").addPath(m_hook.path()).exists();
}

void PausingRepository::goOn() const
{
    WorkingCopy(m_hook.path()).write("go", "");
}

QStringList PausingRepository::revisions(const WorkingCopy& copy) const
{
    // An entry "/x/1.2/..." and an archive that begins "head 1.2;" give "a/x 1.2 1.2". Where an
    // expression does not match, its place stays empty.
    QStringList revisions;
    for (const QString& file : files) {
        const QString entry = copy.read(file.section(u'/', 0, 0) + "/CVS/Entries");
        const QString archive = WorkingCopy(moduleDirectory()).read(file + ",v");
        const QRegularExpression checkedOut('/' + file.section(u'/', 1) + "/([^/]*)/");
        const QRegularExpression head(R"(^head\s+([\d.]+);)");
        revisions << file + ' ' + checkedOut.match(entry).captured(1) + ' ' + head.match(archive).captured(1);
    }
    return revisions;
}

/*
 * Sets up a throwaway repository by running the real cvs program as a child process. The
 * constructor runs init, makes the module and workspace directories, and commits any first files
 * through a seed working copy. After that, checkOut() hands out copies whose commands go through
 * runCvs() as well. Failed checks end in require(), which aborts the program, so callers get no
 * error to handle.
 */
#include "support/CvsRepository.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>

namespace {

constexpr int patience = 120'000;

void require(bool condition, const QString& what)
{
    if (!condition)
        qFatal("CvsRepository: %s", qPrintable(what));
}

QByteArray runCvs(const File& directory, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.start("cvs", arguments);
    // False if cvs did not start or ran out of time.
    const bool ended = process.waitForFinished(patience);
    require(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            "cvs " + arguments.join(u' ') + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput();
}

} // namespace

File WorkingCopy::write(const QString& name, const QByteArray& contents) const
{
    const File target = file(name);
    // Read before opening, which truncates the file and changes its time. The flush must come
    // before the second look, or bytes written on closing would undo the time set there. A file
    // stamped 1000 and rewritten in that second gets 1001.
    const qint64 before = target.lastModified();
    QFile stream(target);
    require(target.path().createDirectory() && stream.open(QIODevice::WriteOnly) &&
                stream.write(contents) == contents.size() && stream.flush(),
            "cannot write " + target);

    // cvs takes a file whose time is unchanged for unchanged.
    if (target.lastModified() <= before)
        stream.setFileTime(QDateTime::fromSecsSinceEpoch(before + 1), QFile::FileModificationTime);
    return target;
}

QByteArray WorkingCopy::read(const QString& name) const
{
    QFile stream(file(name));
    require(stream.open(QIODevice::ReadOnly), "cannot read " + stream.fileName());
    return stream.readAll();
}

QByteArray WorkingCopy::cvs(const QStringList& arguments) const
{
    return runCvs(m_directory, arguments);
}

void WorkingCopy::commit(const QMap<QString, QByteArray>& files, const QString& comment) const
{
    QStringList added;
    // Existence is asked before write(), which creates the file.
    for (const auto& [name, contents] : files.asKeyValueRange()) {
        if (!file(name).exists())
            added.append(name);
        write(name, contents);
    }

    if (!added.isEmpty())
        cvs(QStringList{"add", "--"} + added);
    // With an empty map no names follow, and cvs commits whatever has changed in the whole working
    // copy.
    cvs(QStringList{"commit", "-m", comment, "--"} + files.keys());
}

CvsRepository::CvsRepository(const QMap<QString, QByteArray>& files, Access access)
{
    const QString path = m_directory.filePath("repository");
    m_root = access == Access::Local ? path : ":fork:" + path;
    runCvs(m_directory.path(), {"-d", path, "init"});
    require(moduleDirectory().createDirectory() && workspace().createDirectory(), "cannot make directories");
    if (!files.isEmpty())
        _populate(files);
}

/// An import would be quicker, but puts every file on a vendor branch.
void CvsRepository::_populate(const QMap<QString, QByteArray>& files) const
{
    // Directories made straight in the repository arrive with the checkout, so commit() can add
    // doc/notes without adding doc first.
    for (const QString& name : files.keys())
        File(name).addPath(moduleDirectory()).path().createDirectory();

    runCvs(m_directory.path(), {"-d", m_directory.filePath("repository"), "checkout", "-d", "seed", module});
    WorkingCopy(m_directory.filePath("seed")).commit(files, "first");
}

File CvsRepository::moduleDirectory() const
{
    return m_directory.filePath("repository/" + module);
}

File CvsRepository::workspace() const
{
    return m_directory.filePath("workspace");
}

WorkingCopy CvsRepository::checkOut(const QString& name) const
{
    // The copy records this root, so later commands in it need no "-d" and keep the same access.
    runCvs(workspace(), {"-d", m_root, "checkout", "-d", name, module});
    return WorkingCopy(File(name).addPath(workspace()));
}

void CvsRepository::setLocked(bool locked) const
{
    // cvs takes its own lock by making a directory of this name, hence no plain file.
    const File lock = File("#cvs.lock").addPath(moduleDirectory());
    require(locked ? lock.createDirectory() : lock.remove(), "cannot change " + lock);
}

QStringList CvsRepository::locks() const
{
    QStringList found;
    QDirIterator entries(m_directory.filePath("repository"), {"#cvs.*"}, QDir::AllEntries,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        found.append(entries.next());
    return found;
}

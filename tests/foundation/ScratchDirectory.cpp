/*
 * Lays out files and links below a temporary directory and reads them back. A failed write() or
 * link() ends the program through qFatal(), whereas read() returns an empty array for a file that
 * cannot be opened, just as for an empty one.
 */
#include "ScratchDirectory.h"

#include <QDirIterator>

File ScratchDirectory::write(const QString& name, const QByteArray& content) const
{
    const File path = *this / name;
    QFile file(path);
    if (!QDir().mkpath(path.path()) || !file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

File ScratchDirectory::link(const QString& name, const QString& target) const
{
    const File path = *this / name;
    // The link stores the absolute name of the target, which need not exist yet.
    if (!QDir().mkpath(path.path()) || !QFile::link(*this / target, path))
        qFatal("Cannot link %s", qPrintable(path));
    return path;
}

QByteArray ScratchDirectory::read(const QString& name) const
{
    QFile file(*this / name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ScratchDirectory::names() const
{
    const QDir root(m_directory.path());
    QDirIterator entries(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    QStringList names;
    while (entries.hasNext())
        names.append(root.relativeFilePath(entries.next()));
    names.sort();
    return names;
}

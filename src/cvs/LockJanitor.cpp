/*
 * The constructor only works out names: the repository directory and the suffix that marks the
 * owner's locks. The deleting waits for the destructor, which does nothing if dismiss() has
 * emptied the directory by then.
 */
#include "cvs/LockJanitor.h"

#include "cvs/AdministrativeFiles.h"

#include <QDirIterator>
#include <QSysInfo>

LockJanitor::LockJanitor(const File& workingDirectory, qint64 process, bool recursive)
    : m_directory(AdministrativeFiles(workingDirectory).localRepositoryDirectory()),
      m_owner(QSysInfo::machineHostName() + u'.' + QString::number(process)),
      m_recursive(recursive)
{}

LockJanitor::~LockJanitor()
{
    if (m_directory.isEmpty())
        return;

    _sweep(m_directory);
    if (!m_recursive)
        return;

    QDirIterator below(m_directory, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        _sweep(below.next());
}

void LockJanitor::_sweep(const File& directory) const
{
    // For process 4711 on host "pc" the first name ends in "/#cvs.rfl.pc.4711". Where no such file
    // exists, the call merely returns false.
    const auto remove = [&](const char* kind) { return QFile::remove(directory + kind + m_owner); };
    remove("/#cvs.rfl.");
    remove("/#cvs.pfl.");

    // The master lock bears no name, but whoever has the write lock holds that one too.
    if (remove("/#cvs.wfl."))
        File("#cvs.lock").addPath(directory).remove();
}

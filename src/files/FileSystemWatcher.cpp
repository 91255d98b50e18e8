#include "files/FileSystemWatcher.h"

#include "foundation/DebugOutput.h"

#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::milliseconds delay{500};

} // namespace

FileSystemWatcher::FileSystemWatcher(QObject* parent)
    : QFileSystemWatcher(parent), Counter("FileSystemWatcher")
{
    DebugOutput::write("FileSystemWatcher::FileSystemWatcher.\n");
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, &FileSystemWatcher::_report);
    connect(this, &QFileSystemWatcher::directoryChanged, this, &FileSystemWatcher::_addModifiedDirectory);
}

void FileSystemWatcher::_addModifiedDirectory(const QString& directory)
{
    if (m_modifiedDirectories.contains(directory))
        return;

    DebugOutput::trace(1, "FileSystemWatcher::_addModifiedDirectory - ", directory);
    m_modifiedDirectories.append(directory);

    // Not restarted, or a directory that changes all the time would never be reported.
    if (!m_timer.isActive())
        m_timer.start();
}

void FileSystemWatcher::_report()
{
    DebugOutput::write("FileSystemWatcher::timerEvent.\n");

    // Emptied first, so that what changes while a receiver runs is collected for the next report.
    const QStringList directories = std::exchange(m_modifiedDirectories, {});
    for (const QString& directory : directories)
        emit directoryChangedDelayed(directory);
}

#include "files/FileThread.h"

#include <algorithm>
#include <utility>

FileThread::FileThread(QObject* parent) : QThread(parent), Counter("FileThread")
{
    connect(this, &QThread::finished, this, [this] {
        if (std::exchange(m_requestWaiting, false))
            request();
    });
}

FileThread::~FileThread()
{
    requestInterruption();
    wait();
}

void FileThread::setCommand(Command command)
{
    const QMutexLocker lock(&m_mutex);
    m_job.command = command;
}

void FileThread::setFile(const File& file)
{
    const QMutexLocker lock(&m_mutex);
    m_job.file = file;
}

void FileThread::setDestination(const File& destination)
{
    const QMutexLocker lock(&m_mutex);
    m_job.destination = destination;
}

void FileThread::setFlags(File::ListFlags flags)
{
    const QMutexLocker lock(&m_mutex);
    m_job.flags = flags;
}

void FileThread::setOrder(const Order& order)
{
    const QMutexLocker lock(&m_mutex);
    m_job.order = order;
}

void FileThread::request()
{
    m_requestWaiting = isRunning();
    if (!m_requestWaiting)
        start();
}

bool FileThread::hasError() const
{
    const QMutexLocker lock(&m_mutex);
    return m_error;
}

QString FileThread::errorString() const
{
    const QMutexLocker lock(&m_mutex);
    return m_errorString;
}

void FileThread::run()
{
    const Job job = _takeJob();
    switch (job.command) {
    case LIST:
        emit filesAvailable(job.file, _list(job.file, job.flags, job.order));
        break;
    case LIST_RECURSIVE:
        _walk(job.file, job.flags, std::bind_front(&FileThread::filesAvailable, this));
        break;
    case SIZE:
        _measureTree(job);
        break;
    case COPY:
        _copy(job);
        break;
    }
}

FileThread::Job FileThread::_takeJob()
{
    const QMutexLocker lock(&m_mutex);
    m_error = false;
    return m_job;
}

QList<BaseFileInfo> FileThread::_list(const File& directory, File::ListFlags flags, const Order& order) const
{
    const File::List files = directory.listFiles((flags & File::ShowHidden) | File::FollowLinks);
    QList<BaseFileInfo> entries;
    entries.reserve(files.size());
    for (const File& file : files)
        entries.append(BaseFileInfo::fromDisk(file));
    if (order)
        std::ranges::stable_sort(entries, order);
    return entries;
}

void FileThread::_walk(const File& directory, File::ListFlags flags, const Visitor& visit,
                       File::List ancestors) const
{
    // A link back to an ancestor would lead round in circles.
    const File canonical = directory.canonicalName();
    if (isInterruptionRequested() || ancestors.contains(canonical))
        return;
    ancestors.append(canonical);

    const QList<BaseFileInfo> entries = _list(directory, flags);
    visit(directory, entries);
    for (const BaseFileInfo& entry : entries) {
        if (entry.isFolder() && (!entry.isLink() || flags.testFlag(File::FollowLinks)))
            _walk(entry.file(), flags, visit, ancestors);
    }
}

void FileThread::_measureTree(const Job& job)
{
    qint64 size = 0;
    _walk(job.file, File::ShowHidden, [&](const File&, const QList<BaseFileInfo>& entries) {
        for (const BaseFileInfo& entry : entries)
            size += entry.isLink() ? 0 : entry.size();
        emit sizeAvailable(size);
    });
    emit sizeAvailable(size);
}

void FileThread::_copy(const Job& job)
{
    if (job.file.copy(job.destination))
        return;

    const QMutexLocker lock(&m_mutex);
    m_error = true;
    m_errorString = tr("Failed to copy %1 to %2").arg(job.file, job.destination);
}

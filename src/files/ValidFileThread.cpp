#include "files/ValidFileThread.h"

#include <QSet>

#include <algorithm>

ValidFileThread::ValidFileThread(QObject* parent) : QThread(parent), Counter("ValidFileThread")
{
    qRegisterMetaType<FileRecord::List>("FileRecord::List");
}

ValidFileThread::~ValidFileThread()
{
    wait();
}

void ValidFileThread::setRecords(const FileRecord::List& records)
{
    const QMutexLocker lock(&m_mutex);
    m_records = records;
}

void ValidFileThread::run()
{
    QMutexLocker lock(&m_mutex);
    FileRecord::List records = m_records;
    lock.unlock();

    QSet<QString> laterFiles;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const File canonical = record->file().canonicalName();
        record->setValid(!canonical.isEmpty() && !laterFiles.contains(canonical));
        laterFiles.insert(canonical);
    }
    emit recordsAvailable(records, std::ranges::any_of(records, FileRecord::InvalidFTor()));
}

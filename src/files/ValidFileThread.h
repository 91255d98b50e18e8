#pragma once

#include "files/FileRecord.h"
#include "foundation/Counter.h"

#include <QMutex>
#include <QThread>

/// Finds out, away from the main thread, which remembered files are gone or listed twice.
class ValidFileThread : public QThread, private Counter
{
    Q_OBJECT

public:
    explicit ValidFileThread(QObject* parent = nullptr);

    /// Waits for a running check.
    ~ValidFileThread() override;

    /// Sets what the next run checks.
    void setRecords(const FileRecord::List& records);

signals:
    /// Of several records that name one file, only the last is valid.
    void recordsAvailable(const FileRecord::List& records, bool hasInvalidRecords);

protected:
    void run() override;

private:
    QMutex m_mutex;
    FileRecord::List m_records;
};

#pragma once

#include "files/FileRecord.h"
#include "files/ValidFileThread.h"
#include "foundation/Counter.h"

#include <QObject>

/// Remembered files, each once. All are kept while the program runs; readers get no more than
/// maxSize() of them, the most recent and the valid ones first to stay.
class FileList : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit FileList(QObject* parent = nullptr);

    [[nodiscard]] bool contains(const File& file) const;
    [[nodiscard]] bool isEmpty() const { return m_records.isEmpty(); }
    /// Counts all records, also those beyond maxSize().
    [[nodiscard]] int size() const { return static_cast<int>(m_records.size()); }

    /// The records, and their files, cut to maxSize().
    [[nodiscard]] FileRecord::List records() const;
    [[nodiscard]] File::List files() const;

    /// Returns the most recent valid record; one without a file when there is none.
    [[nodiscard]] FileRecord lastValidFile();

    /// Both return the list's record of @p file, making one if need be; add() marks it as used now.
    FileRecord insert(const File& file);
    FileRecord add(const File& file);

    void set(const FileRecord::List& records);
    void remove(const File& file);
    void clear();

    /// Removes the invalid records; all records when checking is off.
    void clean();
    /// Whether clean() has something to remove.
    [[nodiscard]] bool cleanEnabled() const;

    /// Whether the records' validity is checked and heeded. On at first.
    [[nodiscard]] bool check() const { return m_check; }
    void setCheck(bool check) { m_check = check; }

    /// Starts a check in the background, unless one is running; validFilesChecked() ends it.
    void checkValidFiles();

    /// Zero or less means no limit.
    [[nodiscard]] int maxSize() const { return m_maxSize; }

signals:
    void validFilesChecked();
    void contentsChanged();

protected:
    void _setMaxSize(int maxSize);
    FileRecord _add(const FileRecord& record, bool updateTime, bool emitSignal);

private:
    [[nodiscard]] FileRecord::List _truncatedList(FileRecord::List records) const;
    void _processRecords(const FileRecord::List& checked, bool hasInvalidRecords);

    FileRecord::List m_records;
    int m_maxSize = 0;
    bool m_check = true;
    bool m_hasInvalidRecords = false;
    bool m_awaitsCheck = false;
    ValidFileThread m_thread{this};
};

#pragma once

#include "files/FileRecord.h"
#include "foundation/Counter.h"

#include <QObject>

/// The directories visited, oldest first, with a position that moves as in a web browser: a visit
/// drops all that lay ahead. No two neighbours are the same directory, so that every step leads elsewhere.
class PathHistory : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit PathHistory(QObject* parent = nullptr);

    /// Visits a directory. Visiting the current one only refreshes its record.
    void add(const FileRecord& record);
    void addPath(const File& path) { add(FileRecord(path)); }

    /// Forgets the record at @p index; when the two that it parted are the same directory, they become one.
    /// The current one stays current; when it is the one forgotten, the one after it becomes current, or the
    /// one before at the end.
    void remove(qsizetype index);

    /// Replaces the history, with each run of one directory made one record; the last record becomes current.
    void setPathList(const FileRecord::List& records);
    void clear();

    [[nodiscard]] qsizetype size() const { return m_records.size(); }
    [[nodiscard]] bool hasPrevious() const { return m_index > 0; }
    [[nodiscard]] bool hasNext() const { return m_index + 1 < m_records.size(); }

    /// These move the position, never past either end, and return the directory there: an empty
    /// name when the history is empty. An index counts from the oldest record.
    File previous() { return selectPath(m_index - 1); }
    File next() { return selectPath(m_index + 1); }
    File selectPath(qsizetype index);

    /// The records before and after the current one, whose index is thus previousPathList().size().
    [[nodiscard]] FileRecord::List previousPathList() const { return m_records.first(m_index); }
    [[nodiscard]] FileRecord::List nextPathList() const { return m_records.mid(m_index + 1); }

    /// The newest maxSize() records; all when that is zero or less.
    [[nodiscard]] FileRecord::List pathList() const;
    [[nodiscard]] int maxSize() const { return m_maxSize; }

signals:
    void contentsChanged();

protected:
    void _setMaxSize(int maxSize);

private:
    FileRecord::List m_records;
    qsizetype m_index = 0;
    int m_maxSize = 0;
};

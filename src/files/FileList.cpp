/*
 * Keeps file records in memory, hands out copies cut to a maximum size, and has a thread check
 * which files are valid. insert() and add() go through _add(), which keeps each file once; readers
 * go through _truncatedList(), which leaves the stored list alone. checkValidFiles() gives the
 * records to the thread, and _processRecords() merges the result and ends the check.
 */
#include "files/FileList.h"

#include "foundation/DebugOutput.h"

#include <algorithm>

namespace {

// Oldest first, so the most recent records are at the end; records of equal time keep their order.
void sortByTime(FileRecord::List& records)
{
    std::ranges::stable_sort(records, {}, &FileRecord::time);
}

} // namespace

FileList::FileList(QObject* parent) : QObject(parent), Counter("FileList")
{
    // The automatic connection runs the slot in this object's thread, even for a signal emitted in
    // another one, so m_records needs no lock.
    connect(&m_thread, &ValidFileThread::recordsAvailable, this, &FileList::_processRecords);
}

bool FileList::contains(const File& file) const
{
    return std::ranges::any_of(m_records, FileRecord::SameFileFTor(file));
}

FileRecord::List FileList::records() const
{
    return _truncatedList(m_records);
}

File::List FileList::files() const
{
    DebugOutput::write("FileList::files.\n");
    File::List files;
    for (const FileRecord& record : records())
        files.append(record.file());
    return files;
}

FileRecord FileList::lastValidFile()
{
    DebugOutput::write("FileList::lastValidFile.\n");
    // This reorders the stored list itself, without a signal.
    sortByTime(m_records);
    const auto last = std::find_if(m_records.crbegin(), m_records.crend(),
                                   [this](const FileRecord& record) { return !m_check || record.isValid(); });
    return last != m_records.crend() ? *last : FileRecord();
}

FileRecord FileList::insert(const File& file)
{
    return _add(FileRecord(file), false, true);
}

FileRecord FileList::add(const File& file)
{
    return _add(FileRecord(file), true, true);
}

void FileList::set(const FileRecord::List& records)
{
    DebugOutput::write("FileList::set.\n");
    // The records are taken as they come, without the search for duplicates that _add() does.
    m_records = records;
    emit contentsChanged();
}

void FileList::remove(const File& file)
{
    DebugOutput::trace(1, "FileList::remove - ", file);
    // Neither this nor clear() or clean() emits contentsChanged().
    m_records.removeIf(FileRecord::SameFileFTor(file));
}

void FileList::clear()
{
    DebugOutput::write("FileList::clear");
    m_records.clear();
}

void FileList::clean()
{
    DebugOutput::write("FileList::clean");
    m_records.removeIf([this](const FileRecord& record) { return !m_check || !record.isValid(); });
    m_hasInvalidRecords = false;
}

bool FileList::cleanEnabled() const
{
    // With checking on, the answer rests on the last finished check, not on the records as they
    // are now.
    return m_check ? m_hasInvalidRecords : !isEmpty();
}

void FileList::checkValidFiles()
{
    DebugOutput::write("FileList::checkValidFiles.\n");
    if (!m_check || m_awaitsCheck)
        return;

    // The last run has delivered its result, but may not quite have ended.
    m_thread.wait();
    // Stays set until _processRecords() runs. Without the wait above, start() could meet a thread
    // still running and do nothing, and this flag would then block later checks.
    m_awaitsCheck = true;
    m_thread.setRecords(m_records);
    m_thread.start();
}

void FileList::_setMaxSize(int maxSize)
{
    DebugOutput::write("FileList::_setMaxSize.\n");
    m_maxSize = maxSize;
}

FileRecord FileList::_add(const FileRecord& record, bool updateTime, bool emitSignal)
{
    bool changed = true;
    qsizetype index = m_records.indexOf(record);
    if (index < 0) {
        DebugOutput::trace(1, "FileList::_add - adding: ", record.file());
        index = m_records.size();
        m_records.append(record);
    } else {
        DebugOutput::trace(1, "FileList::_add - updating: ", record.file());
        FileRecord& known = m_records[index];
        // insert() passes false for updateTime, so a known record keeps its time and no signal
        // follows.
        changed = updateTime && known.time() != record.time();
        if (changed)
            known.setTime(TimeStamp(std::max(known.time(), record.time())));
    }

    // Copied first, as a receiver may change the list.
    const FileRecord stored = m_records.at(index);
    if (changed && emitSignal)
        emit contentsChanged();
    return stored;
}

FileRecord::List FileList::_truncatedList(FileRecord::List records) const
{
    if (m_maxSize <= 0 || records.size() <= m_maxSize)
        return records;

    sortByTime(records);
    // Invalid records go first, from the oldest on, and only until the rest fits. With a limit of
    // 3 and times 1 to 5, of which 2 and 5 are invalid, both are erased and 1, 3, 4 remain. If too
    // few are invalid, the oldest valid ones are cut below.
    for (auto record = records.begin(); m_check && record != records.end() && records.size() > m_maxSize;)
        record = record->isValid() ? std::next(record) : records.erase(record);
    return records.last(m_maxSize);
}

void FileList::_processRecords(const FileRecord::List& checked, bool hasInvalidRecords)
{
    // The list may have changed since the check began.
    for (FileRecord& record : m_records) {
        if (const qsizetype index = checked.indexOf(record); index >= 0)
            record.setValid(checked.at(index).isValid());
    }
    m_hasInvalidRecords = hasInvalidRecords;
    // Cleared before the signal, so that a receiver can start the next check at once.
    m_awaitsCheck = false;
    emit validFilesChecked();
}

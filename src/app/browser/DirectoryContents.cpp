#include "app/browser/DirectoryContents.h"

namespace {

constexpr std::chrono::milliseconds batchTime(100);

/// A listing is taken so many entries at a time, so that one of 100,000 does not hold the list up for long.
constexpr qsizetype listingPart = 2000;

bool looksTheSame(const FileInfo& a, const FileInfo& b)
{
    return a.type() == b.type() && a.size() == b.size() && a.lastModified() == b.lastModified() &&
           a.permissions() == b.permissions() && a.user() == b.user() && a.group() == b.group();
}

} // namespace

DirectoryContents::DirectoryContents(QObject* parent) : QObject(parent)
{
    m_batchTimer.setSingleShot(true);
    m_batchTimer.setInterval(batchTime);
    connect(&m_batchTimer, &QTimer::timeout, this, &DirectoryContents::_announce);
    m_listingTimer.setSingleShot(true);
    connect(&m_listingTimer, &QTimer::timeout, this, [this] { _takeListing(listingPart); });
}

void DirectoryContents::setDirectory(const File& directory)
{
    m_directory = directory;
    m_listingTimer.stop();
    m_isListing = false;
    m_listing.clear();
    m_stale.clear();
    m_rows.clear();
    m_removed.clear();
    m_changed.clear();
    m_changeOrder.clear();
}

void DirectoryContents::setListing(const QList<BaseFileInfo>& entries, bool isWorkingCopy)
{
    // A row that only cvs knows of stays until cvs is asked again, or it would blink at every listing.
    m_stale.clear();
    for (Row& row : m_rows) {
        row.confirmed = false;
        if (row.listed || !isWorkingCopy || row.record.status() == FileInfo::UP_TO_DATE)
            m_stale.insert(row.record.file());
    }

    m_listing = entries;
    m_listed = 0;
    m_isListing = true;
    m_isWorkingCopy = isWorkingCopy;
    m_rows.reserve(entries.size());
    m_changed.reserve(m_changed.size() + std::min(entries.size(), listingPart));
    _takeListing(listingPart);
}

void DirectoryContents::addStatuses(const FileInfo::List& records)
{
    // An answer must not be taken for a file before the file's entry, which would overwrite it.
    _takeListing(m_listing.size());
    for (const FileInfo& record : records) {
        if (record.file().path() == m_directory)
            _addStatus(record);
        else if (record.status() & (FileInfo::LOCALLY_REMOVED | FileInfo::REMOTELY_ADDED))
            m_cache.remove(record);
        else
            m_cache.insert(record);
    }

    if (!m_batchTimer.isActive())
        m_batchTimer.start();
}

void DirectoryContents::dropUnconfirmed(const std::function<bool(const File&)>& isUnderCvs)
{
    _takeListing(m_listing.size());
    QList<Row> unconfirmed;
    for (const Row& row : std::as_const(m_rows)) {
        if (!row.confirmed && (!row.listed || row.record.status()))
            unconfirmed << row;
    }

    for (Row& row : unconfirmed) {
        const File& file = row.record.file();
        if (!row.listed) {
            _removeRow(file);
        } else if (!isUnderCvs(file)) {
            m_cache.remove(FileInfo(file, FileInfo::DOCUMENT));
            row.record.setStatus(FileInfo::UNKNOWN);
            _setRow(row);
        }
    }
    _announce();
}

bool DirectoryContents::exists(const File& file) const
{
    const auto row = m_rows.find(file);
    return row != m_rows.end() && row->exists;
}

FileInfo::Status DirectoryContents::_rememberedStatus(const FileInfo& record) const
{
    const std::optional<FileInfo> remembered = m_cache.find(record.file());
    if (!remembered)
        return FileInfo::UNKNOWN;

    const bool editedSince =
        remembered->status() == FileInfo::UP_TO_DATE && record.lastModified() > remembered->creation();
    return editedSince ? FileInfo::LOCALLY_MODIFIED : remembered->status();
}

void DirectoryContents::_takeListing(qsizetype count)
{
    m_listingTimer.stop();
    if (!m_isListing)
        return;

    const qsizetype end = std::min(m_listing.size(), m_listed + count);
    for (; m_listed < end; ++m_listed) {
        FileInfo record(m_listing.at(m_listed));
        if (m_isWorkingCopy && record.isDocument())
            record.setStatus(_rememberedStatus(record));
        m_stale.remove(record.file());
        _setRow({.record = record, .listed = true, .exists = !record.isBrokenLink()});
    }

    if (m_listed < m_listing.size()) {
        m_listingTimer.start();
    } else {
        m_isListing = false;
        m_listing.clear();
        for (const QString& file : std::exchange(m_stale, {}))
            _removeRow(file);
    }
    _announce();
}

void DirectoryContents::_addStatus(FileInfo answer)
{
    const File& file = answer.file();
    const auto known = m_rows.constFind(file);
    const bool hasRow = known != m_rows.cend();
    if (hasRow && !known->record.isDocument())
        return;

    const bool exists = file.exists();
    const bool listed = hasRow && known->listed && exists;
    if (!exists && answer.status() == FileInfo::REMOTELY_MODIFIED)
        answer.setStatus(FileInfo::REMOTELY_ADDED);

    // The row keeps the type that the disk gave it: to cvs, hidden files and links are plain documents.
    FileInfo record = listed ? known->record : exists ? FileInfo(BaseFileInfo::fromDisk(file)) : answer;
    record.setStatus(answer.status());
    record.update();

    if (exists) {
        // A file whose clock runs ahead must not look edited since.
        answer.setCreation(std::max(answer.creation(), record.lastModified()));
        _shareName(answer, record);
        m_cache.insert(answer);
    } else {
        m_cache.remove(answer);
    }

    if (answer.status() == FileInfo::UP_TO_DATE && !(exists && hasRow))
        _removeRow(file);
    else
        _setRow({.record = record, .listed = listed, .exists = exists, .confirmed = true});
}

void DirectoryContents::_shareName(FileInfo& answer, const FileInfo& row)
{
    // cvs's answer spells the name anew: the cache would hold a second copy of each of 10,000 names.
    if (answer.file() != row.file())
        return;
    const bool needsRefresh = answer.needsRefresh();
    answer.setFile(row.file());
    answer.setNeedsRefresh(needsRefresh);
}

void DirectoryContents::_setRow(Row row)
{
    const File& file = row.record.file();
    const qsizetype rowsBefore = m_rows.size();
    Row& old = m_rows[file];
    const bool isNew = m_rows.size() > rowsBefore;

    // To a model, a record of another type is another row.
    if (!isNew && old.record != row.record)
        m_removed << old.record;
    if (isNew || old.exists != row.exists || !looksTheSame(old.record, row.record)) {
        const qsizetype changedBefore = m_changed.size();
        m_changed.insert(file);
        if (m_changed.size() > changedBefore)
            m_changeOrder << file;
    }
    old = std::move(row);
}

void DirectoryContents::_removeRow(const File& file)
{
    if (m_rows.contains(file))
        m_removed << m_rows.take(file).record;
    m_changed.remove(file);
}

void DirectoryContents::_announce()
{
    m_batchTimer.stop();
    if (m_removed.isEmpty() && m_changed.isEmpty()) {
        m_changeOrder.clear();
        return;
    }

    // In the order of the listing, which comes sorted as the list wants it: the list then sorts 10,000 new
    // rows in one pass.
    FileInfo::List changed;
    changed.reserve(m_changed.size());
    // Unless some have gone since, the order holds each changed row once, and only those.
    const bool isExact = m_changeOrder.size() == m_changed.size();
    for (const QString& file : std::exchange(m_changeOrder, {})) {
        if (isExact || m_changed.remove(file))
            changed << m_rows.constFind(file)->record;
    }
    m_changed.clear();
    emit rowsChanged(std::exchange(m_removed, {}), changed);
}

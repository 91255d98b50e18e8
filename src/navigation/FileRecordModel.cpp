/*
 * Presents file records as a table with three fixed columns, followed by one for each further
 * property that _prepare() meets. A property column's title is also the property's name, so
 * m_columnTitles serves the header, the cell texts and the sorting alike. Sorting first makes a
 * key for each record and then compares only the keys.
 */
#include "navigation/FileRecordModel.h"

#include "files/FilePropertyRegistry.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace {

/// What a record is sorted by. Making one may ask the file system, so it is done once for each record.
struct SortKey
{
    qint64 number = 0;
    QString text;
    QString name;

    // A field that the column leaves at its default is equal in all keys of one sort, so the next
    // field decides.
    bool operator<(const SortKey& other) const
    {
        return std::tie(number, text, name) < std::tie(other.number, other.text, other.name);
    }
};

SortKey sortKey(const FileRecord& record, int column, const QString& title)
{
    const QString name = record.file().localName();
    switch (column) {
    case FileRecordModel::FileColumn:
        // Case is folded here because the comparison itself is case-sensitive; names that differ
        // only in case count as equal.
        return {0, name.toCaseFolded(), {}};
    case FileRecordModel::PathColumn:
        return {0, record.file().path(), {}};
    case FileRecordModel::TimeColumn:
        return {record.time(), {}, name};
    default:
        return {0, record.property(title), name};
    }
}

} // namespace

// The three titles must stand in the order of FileColumn, PathColumn and TimeColumn, which index
// them. The icon property's id is looked up once, as data() needs it for each icon.
FileRecordModel::FileRecordModel(QObject* parent)
    : ListModel(parent),
      Counter("FileRecordModel"),
      m_iconPropertyId(FilePropertyRegistry::get(QStringLiteral("icon"))),
      m_columnTitles{tr("File"), tr("Path"), tr("Last Accessed")}
{
    DebugOutput::write("FileRecordModel::FileRecordModel.\n");
}

int FileRecordModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(m_columnTitles.size());
}

QVariant FileRecordModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index))
        return {};
    if (role == Qt::DecorationRole && index.column() == FileColumn)
        return IconEngine::get(valueAt(index).property(m_iconPropertyId));
    return role == Qt::DisplayRole ? _text(index) : QVariant();
}

QVariant FileRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return m_columnTitles.at(section);
}

// An invalid record keeps its row and its text but can be neither selected nor used.
Qt::ItemFlags FileRecordModel::flags(const QModelIndex& index) const
{
    return contains(index) && valueAt(index).isValid() ? ListModel::flags(index) : Qt::NoItemFlags;
}

int FileRecordModel::findColumn(const QString& title) const
{
    return static_cast<int>(m_columnTitles.indexOf(title));
}

// Adds a column for each property whose name is not a title yet. Titles are only appended, so
// existing columns keep their numbers.
void FileRecordModel::_prepare(const FileRecord& record)
{
    DebugOutput::write("FileRecordModel::_updateColumns.\n");
    for (const int id : record.properties().keys()) {
        if (const QString name = FilePropertyRegistry::get(id); findColumn(name) < 0)
            m_columnTitles.append(name);
    }
}

void FileRecordModel::_sort(int column, Qt::SortOrder order)
{
    // Qt uses column -1 for "not sorted", which leaves the rows as they are.
    if (column < 0 || column >= columnCount())
        return;

    QHash<QString, SortKey> keys;
    for (const FileRecord& record : get())
        keys.insert(record.file(), sortKey(record, column, m_columnTitles.at(column)));

    _sortValues([&keys, order](const FileRecord& first, const FileRecord& second) {
        const SortKey& firstKey = *keys.constFind(first.file());
        const SortKey& secondKey = *keys.constFind(second.file());
        // Descending order swaps the operands instead of negating the result, so equal keys still
        // compare as false, as sorting requires.
        return order == Qt::AscendingOrder ? firstKey < secondKey : secondKey < firstKey;
    });
}

QVariant FileRecordModel::_text(const QModelIndex& index) const
{
    const FileRecord& record = valueAt(index);
    switch (index.column()) {
    case FileColumn:
        return _numberedName(index.row());
    case PathColumn:
        return record.file().path();
    case TimeColumn:
        return TimeStamp(record.time()).toString();
    default:
        const QString title = m_columnTitles.value(index.column());
        // A record without the property gives a null variant, not an empty text.
        return record.hasProperty(title) ? QVariant(record.property(title)) : QVariant();
    }
}

// Numbers equal names by counting those in the rows above: "/a/notes.txt" and "/b/notes.txt" show
// as "notes.txt" and "notes.txt (2)". The number belongs to the row's place, so it can change when
// the list is sorted.
QString FileRecordModel::_numberedName(int row) const
{
    const QString name = get().at(row).file().localName();
    const auto namesakes = std::count_if(get().cbegin(), get().cbegin() + row, [&](const FileRecord& record) {
        // The cheap endsWith() rules out most records before localName() is asked; the second test
        // is still needed, as "mynotes.txt" also ends with "notes.txt".
        return record.file().endsWith(name) && record.file().localName() == name;
    });

    const QString text = name.isEmpty() ? tr("untitled") : name;
    return namesakes == 0 ? text : QStringLiteral("%1 (%2)").arg(text, QString::number(namesakes + 1));
}

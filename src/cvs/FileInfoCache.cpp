/*
 * Holds one record for each pair of file and base type, in a list beside a hash that maps each
 * pair to its position there. Every change has to keep the two in step. Records read from XML or
 * merged go through _update(), which lets the newer one win, whereas insert() replaces regardless
 * of age. Neither enforces the size limit; that happens in truncate().
 */
#include "cvs/FileInfoCache.h"

#include "cvs/UnrecognizedXml.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlWriter.h"

#include <algorithm>
#include <utility>

FileInfoCache::FileInfoCache(QXmlStreamReader& reader) : FileInfoCache()
{
    DebugOutput::write("FileInfoCache::FileInfoCache (dom).\n");
    while (reader.readNextStartElement()) {
        if (reader.name() == XmlNames::fileInfo) {
            _update(FileInfo(reader.attributes()));
            // Moves past the end of this element, so that the loop goes on with its sibling and
            // not with a child.
            reader.skipCurrentElement();
        } else {
            UnrecognizedXml::skipChild(reader, "FileInfoCache::FileInfoCache - ");
        }
    }
}

void FileInfoCache::write(XmlWriter& writer) const
{
    DebugOutput::write("FileInfoCache::domElement (dom).\n");
    writer.writeStartElement(tagName);
    for (const FileInfo& record : m_records)
        record.write(writer);
    writer.writeEndElement();
}

std::optional<FileInfo> FileInfoCache::find(const File& file, int baseType) const
{
    const qsizetype position = m_positions.value({file, baseType}, -1);
    return position < 0 ? std::nullopt : std::optional(m_records.at(position));
}

FileInfoCache FileInfoCache::findAll(const File& directory) const
{
    DebugOutput::write("FileInfoCache::findAll.\n");

    // Comparing directories is slow, and many records share theirs.
    QHash<QStringView, bool> verdicts;
    FileInfoCache found;
    for (const FileInfo& record : m_records) {
        const File& file = record.file();
        // The prefix keeps its slash, as "/a/" for "/a/b.c", and is empty for a name without one.
        // It is a view into the record's name, so m_records must not change during the loop.
        const QStringView prefix = QStringView(file).first(file.lastIndexOf(u'/') + 1);
        auto verdict = verdicts.find(prefix);
        if (verdict == verdicts.end())
            verdict = verdicts.insert(prefix, file.path().isEqual(directory));
        if (*verdict)
            found.insert(record);
    }
    return found;
}

bool FileInfoCache::_update(const FileInfo& record)
{
    const qsizetype position = m_positions.value(_key(record), -1);
    // Times count in seconds, and on a tie the held record stays: 100 does not replace 100, but
    // 101 does.
    if (position >= 0 && m_records.at(position).creation() >= record.creation())
        return false;

    insert(record);
    return true;
}

void FileInfoCache::merge(const FileInfo::List& records)
{
    DebugOutput::write("FileInfoCache::merge.\n");
    for (const FileInfo& record : records)
        _update(record);
}

void FileInfoCache::insert(const FileInfo& record)
{
    if (const auto found = m_positions.constFind(_key(record)); found != m_positions.cend()) {
        // The key takes the new record's copy of the name, so that the old one can go.
        const qsizetype position = *found;
        if (found.key().first.constData() != record.file().constData()) {
            // Inserting over an equal key would change only the value and keep the old name, hence
            // the erasure first.
            m_positions.erase(found);
            m_positions.insert(_key(record), position);
        }
        m_records[position] = record;
    } else {
        // The size before the append is the new record's position, so this has to come first.
        m_positions.insert(_key(record), m_records.size());
        m_records.append(record);
    }
}

void FileInfoCache::remove(const FileInfo& record)
{
    const Key key = _key(record);
    const qsizetype position = m_positions.value(key, -1);
    if (position < 0)
        return;

    // The last record fills the gap, so that no other has to move.
    m_positions[_key(m_records.constLast())] = position;
    // With five records, removing position 1 swaps 1 and 4, then drops the end.
    m_records.swapItemsAt(position, m_records.size() - 1);
    m_records.removeLast();
    // Comes last because the record may itself be the last one, whose entry was just written again
    // above.
    m_positions.remove(key);
}

void FileInfoCache::clear()
{
    m_records = FileInfo::List();
    m_positions.clear();
}

void FileInfoCache::setMaxSize(int maxSize)
{
    m_maxSize = maxSize;
    truncate();
}

void FileInfoCache::truncate()
{
    DebugOutput::write("FileInfoCache::truncate.\n");
    // A negative maximum means no limit.
    if (m_maxSize < 0 || size() <= m_maxSize)
        return;

    FileInfo::List byAge = std::exchange(m_records, {});
    std::ranges::sort(byAge, {}, &FileInfo::creation);
    // Empties the hash too, as its old positions would point outside the emptied list when merge()
    // looks them up.
    clear();
    // The newest stand at the end: with a maximum of 2, times 5, 9 and 7 sort to 5, 7, 9, and 7
    // and 9 stay.
    merge(byAge.last(m_maxSize));
}

#pragma once

#include "cvs/FileInfo.h"
#include "foundation/Counter.h"

#include <QHash>

#include <optional>

class QXmlStreamReader;
class XmlWriter;

/// The most recent status record of each file, in no particular order. Records match when they are
/// equal: same name, same base type.
///
/// Finding, adding and removing a record take constant time, and copies share their memory until one
/// of them changes.
class FileInfoCache : private Counter
{
public:
    static inline const QString tagName = QStringLiteral("FileInfoCache");

    FileInfoCache() : Counter("FileInfoCache") {}

    /// Reads the element at whose start tag @p reader stands, through its end tag.
    explicit FileInfoCache(QXmlStreamReader& reader);
    void write(XmlWriter& writer) const;

    [[nodiscard]] const FileInfo::List& records() const { return m_records; }
    [[nodiscard]] auto begin() const { return m_records.cbegin(); }
    [[nodiscard]] auto end() const { return m_records.cend(); }
    [[nodiscard]] qsizetype size() const { return m_records.size(); }
    [[nodiscard]] bool isEmpty() const { return m_records.isEmpty(); }

    /// Returns the record of @p file with that base type; those that cvs reports are plain documents.
    [[nodiscard]] std::optional<FileInfo> find(const File& file, int baseType = FileInfo::DOCUMENT) const;

    /// Returns the records of the files that lie directly in @p directory.
    [[nodiscard]] FileInfoCache findAll(const File& directory) const;

    /// Takes @p record, unless a matching one was made in the same second or later. Returns whether it did.
    bool _update(const FileInfo& record);

    /// Applies _update() to each record.
    void merge(const FileInfo::List& records);
    void merge(const FileInfoCache& other) { merge(other.m_records); }

    /// Takes @p record whatever its age: for one that is known to be the latest.
    void insert(const FileInfo& record);

    /// Removes the record that matches @p record.
    void remove(const FileInfo& record);
    void clear();

    /// The number of records that truncate() keeps; negative for no limit. Setting it truncates.
    [[nodiscard]] int maxSize() const { return m_maxSize; }
    void setMaxSize(int maxSize);

    /// Drops the oldest records that exceed the limit.
    void truncate();

private:
    using Key = std::pair<QString, int>;

    [[nodiscard]] static Key _key(const FileInfo& record) { return {record.file(), record.baseType()}; }

    FileInfo::List m_records;
    QHash<Key, qsizetype> m_positions;
    int m_maxSize = -1;
};

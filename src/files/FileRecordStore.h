#pragma once

#include "files/FileRecord.h"

#include <optional>

/// The place where a list of records is kept between runs: one element of a resource file.
class FileRecordStore
{
public:
    explicit FileRecordStore(const QString& tagName = {}) : m_tagName(tagName) {}

    [[nodiscard]] const QString& tagName() const { return m_tagName; }

    /// Both return whether the place has changed.
    bool setTagName(const QString& tagName);
    bool setFile(const File& file);

    /// Returns nothing when there is no such file or element.
    [[nodiscard]] std::optional<FileRecord::List> read() const;

    /// Leaves the file untouched when it holds @p records already, their validity aside.
    [[nodiscard]] bool write(const FileRecord::List& records) const;

private:
    QString m_tagName;
    File m_file;
};

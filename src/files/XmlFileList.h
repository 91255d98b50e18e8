#pragma once

#include "files/FileList.h"
#include "files/FileRecordStore.h"

#include <optional>
#include <utility>

/// A FileList that lives in the file named by `RC_FILE`, is limited by `DB_SIZE`, and is saved when
/// the application quits.
class XmlFileList : public FileList
{
    Q_OBJECT

public:
    explicit XmlFileList(QObject* parent = nullptr);

    /// Drops the records and reads those of another element.
    void setTagName(const QString& tagName);

    /// Merges the stored records into the list. A @p file that is not empty becomes the list's file.
    bool read(const File& file = File());
    bool write(const File& file = File());

private:
    void _updateConfiguration();
    void _saveConfiguration();
    void _setDBFile(const File& file);

    FileRecordStore m_store;

    /// The records as this list, and as the file, held them when they were last read or written; none
    /// before: what differs from them is what was changed since, here or by another instance.
    std::optional<std::pair<FileRecord::List, FileRecord::List>> m_synced;
};

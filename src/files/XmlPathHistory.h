#pragma once

#include "files/FileRecordStore.h"
#include "files/PathHistory.h"

/// A PathHistory that, once it has a tag name and `SAVE_HISTORY` is on, keeps its newest
/// `HISTORY_SIZE` records in the file named by `RC_FILE`.
class XmlPathHistory : public PathHistory
{
    Q_OBJECT

public:
    explicit XmlPathHistory(QObject* parent = nullptr);

    /// Drops the records and reads those of another element.
    void setTagName(const QString& tagName);

    /// A @p file that is not empty becomes the history's file.
    bool read(const File& file = File());
    bool write(const File& file = File());

private:
    void _updateConfiguration();
    void _saveConfiguration();
    void _setDBFile(const File& file);

    FileRecordStore m_store;
    bool m_saveHistory = false;
};

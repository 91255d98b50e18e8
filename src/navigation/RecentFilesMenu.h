#pragma once

#include "files/FileRecord.h"
#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QHash>
#include <QMenu>

class FileList;
class QActionGroup;

/// The "Open Recent" menu. It is rebuilt from a file list each time it opens, and greys out the entries
/// whose files turn out to be gone.
class RecentFilesMenu : public QMenu, private Counter
{
    Q_OBJECT

public:
    /// @p fileList must outlive the menu.
    RecentFilesMenu(QWidget* parent, FileList& fileList);
    ~RecentFilesMenu() override;

    [[nodiscard]] const FileRecord& currentFile() const { return m_currentFile; }

    /// Takes the file called @p name off the list.
    void remove(const QString& name);

    /// Puts the file called @p name on the list and announces it as if it had been chosen.
    void openFile(const QString& name);

    /// Announces the most recent file that is still valid; returns false when there is none.
    bool openLastValidFile();

public slots:
    /// Puts @p file on the list and makes it the checked entry.
    void setCurrentFile(const File& file);
    void setCurrentFile(const FileRecord& record);

    /// Puts @p name on the list as it is written.
    void add(const QString& name);

    /// Puts the absolute name of @p file on the list.
    void add(const File& file);

signals:
    void fileSelected(const FileRecord& record);

private:
    void _loadFiles();
    void _addEntry(const FileRecord& record);
    void _updateActions();
    void _open(QAction* action);
    void _clean();

    FileList& m_fileList;
    FileRecord m_currentFile;
    QActionGroup* m_actionGroup;
    QAction* m_cleanAction = nullptr;
    QHash<QAction*, FileRecord> m_entries;
};

#pragma once

#include "app/browser/DirectoryContents.h"
#include "app/browser/FileBrowserActions.h"
#include "app/browser/FileListWidget.h"
#include "files/FileSystemWatcher.h"
#include "files/FileThread.h"
#include "foundation/Counter.h"
#include "foundation/Format.h"

#include <QTimer>
#include <QWidget>

class CvsCommand;
class CvsInterface;
class FileOperations;
class PathEditor;

/// The file browser: one directory of a working copy, each file with its cvs status.
///
/// A directory is listed in the background and shown with the statuses that are remembered; half a second
/// after the last listing, cvs is asked for fresh ones. This class runs that cycle, and is the front of the
/// parts that do the rest: DirectoryContents, FileListWidget, FileBrowserActions and FileOperations.
class FileSelectionFrame : public QWidget, private Counter
{
    Q_OBJECT

public:
    /// The values are stored in the option `VIEW_MODE`.
    enum ViewMode
    {
        Details = 0,
        Icons = 1
    };

    explicit FileSelectionFrame(QWidget* parent);

    [[nodiscard]] const File& path() const { return m_contents.directory(); }
    [[nodiscard]] ViewMode viewMode() const { return m_viewMode; }
    [[nodiscard]] FileInfo::List selectedFiles() const { return m_list->selectedFiles(); }

    [[nodiscard]] FileInfoModel& model() const { return m_list->model(); }
    [[nodiscard]] QAbstractItemView& view() const { return m_list->view(); }
    [[nodiscard]] CvsInterface& cvsInterface() const { return *m_cvs; }

    /// The location bar is in no layout: the window places it.
    [[nodiscard]] PathEditor& pathEditor() const { return *m_pathEditor; }

    [[nodiscard]] const FileInfoCache& fileInfoCache() { return m_contents.cache(); }
    void setFileInfoCache(const FileInfoCache& cache) { m_contents.cache() = cache; }

    [[nodiscard]] QAction* showHiddenFilesAction() const { return m_actions.showHiddenFiles; }
    [[nodiscard]] QAction* editAction() const { return m_actions.edit; }
    [[nodiscard]] QAction* deleteAction() const { return m_actions.deleteFiles; }
    [[nodiscard]] QAction* previousDirectoryAction() const { return m_actions.previousDirectory; }
    [[nodiscard]] QAction* nextDirectoryAction() const { return m_actions.nextDirectory; }
    [[nodiscard]] QAction* parentDirectoryAction() const { return m_actions.parentDirectory; }
    [[nodiscard]] QAction* homeDirectoryAction() const { return m_actions.homeDirectory; }
    [[nodiscard]] QAction* cvsCheckOutAction() const { return m_actions.cvsCheckOut; }
    [[nodiscard]] QAction* cvsUpdateAction() const { return m_actions.cvsUpdate; }
    [[nodiscard]] QAction* cvsAddAction() const { return m_actions.cvsAdd; }
    [[nodiscard]] QAction* cvsRemoveAction() const { return m_actions.cvsRemove; }
    [[nodiscard]] QAction* cvsCommitAction() const { return m_actions.cvsCommit; }
    [[nodiscard]] QAction* cvsUpdateDirectoryAction() const { return m_actions.cvsUpdateDirectory; }
    [[nodiscard]] QAction* cvsCommitDirectoryAction() const { return m_actions.cvsCommitDirectory; }
    [[nodiscard]] QAction* filePropertiesAction() const { return m_actions.fileProperties; }

public slots:
    void setViewMode(FileSelectionFrame::ViewMode mode);

    /// Shows a directory, or the one that holds a file, with that file selected.
    void setFile(const File& name);

    /// Lists the directory again, and has cvs look at it again.
    void reload();

    /// Takes note of a command that has ended, this frame's or another's.
    void commandCompleted(const CvsCommand& command);

    void clearCache() { m_contents.cache().clear(); }

signals:
    void messageAvailable(const QString& text, Format::TextFormatFlags format = {}, const QColor& color = {},
                          int verbosity = 0);
    void selectionChanged();

    /// The user has gone to a row, or to another directory.
    void fileSelected(const File& file);
    void requestFileInformation(const FileInfo& fileInfo, const QIcon& icon);

private slots:
    void _updateConfiguration();
    void _toggleShowHiddenFiles(bool show);
    void _processFiles(const File& directory, const QList<BaseFileInfo>& entries);
    void _requestStatus();
    void _changeRows(const FileInfo::List& removed, const FileInfo::List& changed);
    void _itemSelected(const FileInfo& record);
    void _itemActivated(const FileInfo& record);
    void _updateActions();
    void _updateNavigationActions();
    void _fileProperties();

private:
    void _connectList();
    void _connectActions();
    void _connectOperation(QAction* action, void (FileOperations::*operation)());
    void _connectMove(QAction* action, void (PathEditor::*move)());
    void _changeDirectory(const File& directory);
    void _selectFile();

    FileListWidget* m_list;
    PathEditor* m_pathEditor;
    CvsInterface* m_cvs;
    FileBrowserActions m_actions;
    ViewMode m_viewMode;

    DirectoryContents m_contents;
    FileThread m_thread;
    FileSystemWatcher m_watcher;
    QTimer m_statusTimer;
    bool m_statusComplete = false; ///< The last status of the directory has named every file.

    /// The file that was opened, until its row has come or the user has chosen another.
    File m_fileToSelect;
};

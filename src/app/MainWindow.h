#pragma once

#include "app/commands/QueryFailures.h"
#include "cvs/Cache.h"
#include "files/FileRecord.h"
#include "foundation/Counter.h"
#include "framework/BaseMainWindow.h"

#include <memory>

class Application;
class BaseStatusBar;
class BusyWidget;
class CvsCommand;
class CvsCommandDialog;
class CvsInterface;
class DockWidget;
class FileIconProvider;
class FileSelectionFrame;
class LogDialog;
class Menu;
class RevisionFrame;

/// The file browser beside the revision list, with everything around them. It connects the two, shows what
/// their cvs commands are doing, and keeps their caches between runs.
class MainWindow : public BaseMainWindow, private Counter
{
    Q_OBJECT

public:
    explicit MainWindow(Application& application);
    ~MainWindow() override;

    [[nodiscard]] FileSelectionFrame& fileSelectionFrame() const { return *m_browser; }
    [[nodiscard]] RevisionFrame& revisionFrame() const { return *m_revisions; }
    [[nodiscard]] DockWidget& placesDock() const { return *m_placesDock; }
    [[nodiscard]] LogDialog& logDialog() const { return *m_logDialog; }
    [[nodiscard]] CvsCommandDialog& commandDialog() const { return *m_commandDialog; }

    [[nodiscard]] QAction* reloadAction() const { return m_reloadAction; }
    [[nodiscard]] QAction* openAction() const { return m_openAction; }
    [[nodiscard]] QAction* fileInfoCacheAction() const { return m_fileInfoCacheAction; }
    [[nodiscard]] QAction* revisionCacheAction() const { return m_revisionCacheAction; }
    [[nodiscard]] QAction* showCommandListAction() const { return m_showCommandListAction; }
    [[nodiscard]] QAction* showLogAction() const { return m_showLogAction; }

public slots:
    /// Opens the file or directory of @p record, or asks for a file when it has none. Returns whether it is
    /// shown: a name of nothing that is there is refused with a word, and a question can be cancelled.
    bool open(const FileRecord& record = FileRecord());

    /// Asks the user whether to open @p file, which a later start hands over, and returns at once. A name of
    /// nothing that is there is refused at once instead, as open() refuses it.
    void offer(const File& file);

    /// Forgets every remembered status and revision.
    void clearCache();

    /// Start and stop the busy indicator.
    void busy();
    void idle();

    /// Shows that the program ends once @p write has, and takes no more work meanwhile.
    void showQuitting(const CvsCommand& write);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void _saveConfiguration();
    void _reload();

    /// Shows @p location, a directory or a file in one, unless it is not there.
    void _go(const File& location);
    void _setFile(const File& name);
    void _placeSelected(const BaseFileInfo& place);
    void _updateStatusBar(const CvsCommand& command);
    void _showStandingFailure();
    void _showFileInfoCache();
    void _showRevisionCache();
    void _fileInformation(const FileInfo& fileInfo, const QIcon& icon);
    void _updateConfiguration();

private:
    void _installActions();
    void _installFrames();
    void _installToolBar();
    void _installPlaces();
    void _connectFrames();
    void _follow(CvsInterface& cvs);

    /// Returns whether @p file is there to be shown; if not, says so with @p refusal, where %1 is the name.
    bool _isThere(const File& file, const QString& refusal);

    Application& m_application;
    Cache m_cache;
    FileIconProvider* m_iconProvider;
    std::unique_ptr<CvsCommandDialog> m_commandDialog;
    std::unique_ptr<LogDialog> m_logDialog;

    FileSelectionFrame* m_browser = nullptr;
    RevisionFrame* m_revisions = nullptr;
    Menu* m_menu = nullptr;
    BaseStatusBar* m_statusBar = nullptr;
    BusyWidget* m_busyWidget = nullptr;
    DockWidget* m_placesDock = nullptr;
    QueryFailures m_queryFailures;
    QString m_shownFailure; ///< Of the directory that was shown when the status bar last told of failures.

    QAction* m_reloadAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_fileInfoCacheAction = nullptr;
    QAction* m_revisionCacheAction = nullptr;
    QAction* m_showCommandListAction = nullptr;
    QAction* m_showLogAction = nullptr;
};

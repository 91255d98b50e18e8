#pragma once

#include "foundation/Counter.h"

#include <QMenuBar>

class Application;
class MainWindow;
class RecentFilesMenu;
class ViewModeMenu;

/// The menu bar. It arranges the actions of the application, the main window and its frames, and adds the
/// handbook.
class Menu : public QMenuBar, private Counter
{
    Q_OBJECT

public:
    Menu(MainWindow& window, Application& application);

    [[nodiscard]] ViewModeMenu& viewModeMenu() const { return *m_viewModeMenu; }
    [[nodiscard]] RecentFilesMenu& recentFilesMenu() const { return *m_recentFilesMenu; }

private:
    void _addFileMenu(MainWindow& window, const Application& application);
    void _addViewMenu(const MainWindow& window);
    void _addSettingsMenu(const MainWindow& window, const Application& application);
    void _addHelpMenu(const MainWindow& window, const Application& application);
    [[nodiscard]] QAction* _installHandbook();

    ViewModeMenu* m_viewModeMenu;
    RecentFilesMenu* m_recentFilesMenu;
};

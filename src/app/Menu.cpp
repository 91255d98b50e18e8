/*
 * Fills the menu bar once, in the constructor, mostly with actions that the application, the
 * window and its frames made before. The window must therefore have its actions, frames, dock and
 * log dialog by then: its accessors dereference the pointers to frames, and would hand out a null
 * action. The two submenus come first, in the initializer list, because the helpers insert them.
 * The one connection made here leads from a recent file to the window's open().
 */
#include "app/Menu.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ViewModeMenu.h"
#include "app/commands/LogDialog.h"
#include "app/revisions/RevisionFrame.h"
#include "debug/DebugMenu.h"
#include "dialogs/HelpManager.h"
#include "files/XmlFileList.h"
#include "foundation/DebugOutput.h"
#include "framework/DockWidget.h"
#include "navigation/RecentFilesMenu.h"

#include <QFile>

namespace {

// Reads a page from the program's Qt resources as UTF-8: "locks" becomes ":/handbook/locks.html".
// A page that cannot be opened gives a null string, not an error.
QString handbookPage(const QString& name)
{
    QFile file(":/handbook/" + name + ".html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

Menu::Menu(MainWindow& window, Application& application)
    : QMenuBar(&window),
      Counter("Menu"),
      m_viewModeMenu(new ViewModeMenu(this, window.fileSelectionFrame())),
      m_recentFilesMenu(new RecentFilesMenu(this, *application.recentFiles()))
{
    DebugOutput::trace(1, "Menu::Menu");
    _addFileMenu(window, application);
    _addViewMenu(window);
    _addSettingsMenu(window, application);
    _addHelpMenu(window, application);
}

void Menu::_addFileMenu(MainWindow& window, const Application& application)
{
    QMenu* menu = addMenu(tr("File"));
    menu->addAction(window.openAction());
    menu->addMenu(m_recentFilesMenu);
    menu->addAction(window.reloadAction());
    menu->addSeparator();
    menu->addAction(application.closeAction());

    connect(m_recentFilesMenu, &RecentFilesMenu::fileSelected, &window, &MainWindow::open);
}

void Menu::_addViewMenu(const MainWindow& window)
{
    QMenu* menu = addMenu(tr("View"));
    // ViewModeMenu gives itself no title, so the entry gets its text here, through the action that
    // addMenu() returns.
    menu->addMenu(m_viewModeMenu)->setText(tr("View Mode"));
    menu->addSeparator();
    menu->addAction(window.fileSelectionFrame().showHiddenFilesAction());
    menu->addAction(window.revisionFrame().visibilityAction());
    menu->addAction(window.placesDock().visibilityAction());
    menu->addSeparator();
    menu->addAction(window.showLogAction());
    menu->addAction(window.showCommandListAction());
}

void Menu::_addSettingsMenu(const MainWindow& window, const Application& application)
{
    QMenu* menu = addMenu(tr("Settings"));
    const LogDialog& log = window.logDialog();
    menu->addMenu(tr("Log Verbosity"))->addActions({log.lowVerbosityAction(), log.highVerbosityAction()});
    menu->addSeparator();
    menu->addAction(application.configurationAction());
}

void Menu::_addHelpMenu(const MainWindow& window, const Application& application)
{
    QMenu* menu = addMenu(tr("Help"));
    menu->addAction(_installHandbook());
    menu->addSeparator();
    menu->addAction(application.aboutAction());
    menu->addAction(application.aboutQtAction());
    menu->addSeparator();

    auto* debugMenu = new DebugMenu(menu);
    debugMenu->addActions({window.fileInfoCacheAction(), window.revisionCacheAction()});
    // This hides the entry in the Help menu, not the submenu itself, which exists with its actions
    // all the same.
    menu->addMenu(debugMenu)->setVisible(false);
}

QAction* Menu::_installHandbook()
{
    const std::pair<QString, QString> topics[] = {
        {tr("Introduction"), "introduction"},
        {tr("Main window"), "main-window"},
        {tr("Icon signification"), "status-icons"},
        {tr("Cvs commands"), "cvs-commands"},
        {tr("Locks"), "locks"},
        {tr("Log verbosity"), "log-verbosity"},
        {tr("Contact"), "contact"},
    };
    // Titles and pages alternate, so the 7 topics give 14 strings. A page that could not be read
    // still adds its null string, which keeps the later titles beside their own pages.
    QStringList table;
    for (const auto& [title, page] : topics)
        table << title << handbookPage(page);

    auto* handbook = new Base::HelpManager(this);
    handbook->setWindowTitle(tr("Quorlend Handbook"));
    handbook->install(table);
    return handbook->displayAction();
}

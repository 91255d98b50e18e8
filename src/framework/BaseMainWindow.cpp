/*
 * Keeps a window's size and four switches in step with the stored options, and builds the menus
 * that change them. A switch is a checkable action: toggling it runs a slot that applies the state
 * to the bars or panels and then stores it. Restoring goes through the same actions and hence the
 * same slots. A new look for tool buttons is written to the options first and then announced by a
 * signal, and _updateConfiguration() takes it up from there. Until setOptionName() gives a name,
 * the switches work but are neither restored nor stored.
 */
#include "framework/BaseMainWindow.h"

#include "foundation/BaseCoreApplication.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "foundation/Util.h"
#include "framework/CustomToolBar.h"
#include "framework/DockWidget.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "widgets/IconSizeMenu.h"
#include "widgets/QtUtil.h"
#include "widgets/ToolBarMenu.h"
#include "widgets/ToolButtonOptions.h"
#include "widgets/ToolButtonStyleMenu.h"

#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace {

// A plain QToolBar can always be locked. A CustomToolBar takes part only while its
// lockFromOptions() holds.
bool isLockable(const QToolBar* toolBar)
{
    const auto* custom = qobject_cast<const CustomToolBar*>(toolBar);
    return !custom || !custom->lockFromOptions();
}

} // namespace

BaseMainWindow::BaseMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_monitor(this), m_restorer(this)
{
    DebugOutput::write("BaseMainWindow::BaseMainWindow.\n");

    const QIcon lock = IconEngine::get(IconNames::lock);
    m_lockToolBars.action =
        _addSwitchAction(lock, tr("Lock Toolbar Positions"), &BaseMainWindow::_lockToolBars);
    m_lockPanels.action = _addSwitchAction(lock, tr("Lock Panel Positions"), &BaseMainWindow::_lockPanels);
    m_showMenuBar.action = _addSwitchAction(IconEngine::get(IconNames::showMenu), tr("Show Menu Bar"),
                                            &BaseMainWindow::_toggleMenuBar);
    m_showStatusBar.action = _addSwitchAction({}, tr("Show Status Bar"), &BaseMainWindow::_toggleStatusBar);

    // _addSwitchAction() adds the action to the window itself, not just to a menu, so Ctrl+M still
    // works while the menu bar is hidden and can bring it back.
    showMenuBarAction()->setShortcut(Qt::CTRL | Qt::Key_M);
    // Neither bar is installed yet. setMenuBar() and setStatusBar() enable these actions when they
    // are given a bar.
    showMenuBarAction()->setEnabled(false);
    showStatusBarAction()->setEnabled(false);

    if (const auto* application = Singleton::get().application())
        connect(this, &BaseMainWindow::toolbarConfigurationChanged, application,
                &BaseCoreApplication::configurationChanged);
    Singleton::followConfiguration(this, &BaseMainWindow::_updateConfiguration);
}

// Each switch is restored and then written back, so that all four options exist afterwards. For
// example, with the name "MAIN" and only "MAIN_LOCK_PANELS" stored, as false, a new window
// unchecks that action. The other three stay checked, and true is stored under
// "MAIN_LOCK_TOOLBARS", "MAIN_SHOW_MENU" and "MAIN_SHOW_STATUS".
void BaseMainWindow::setOptionName(const QString& name)
{
    DebugOutput::write("BaseMainWindow::setOptionName.\n");
    m_optionName = name;
    m_monitor.setOptionName(name);
    m_monitor.restoreSize();

    for (const Switch& item : _switches()) {
        _restore(item);
        // Restoring alone would not create a missing option, because a switch that keeps its state
        // emits nothing and its slot does not run.
        _store(item);
    }
}

void BaseMainWindow::setWindowTitle(const QString& title)
{
    DebugOutput::write("BaseMainWindow::setWindowTitle.\n");
    QMainWindow::setWindowTitle(Util::windowTitle(title));
}

// The action rules over the bar: if it was unchecked earlier, the new bar is hidden at once. Null
// disables the action but leaves its state for the next bar. setStatusBar() follows the same rule.
void BaseMainWindow::setMenuBar(QMenuBar* menuBar)
{
    DebugOutput::write("BaseMainWindow::setMenuBar.\n");
    QMainWindow::setMenuBar(menuBar);
    showMenuBarAction()->setEnabled(menuBar != nullptr);
    if (menuBar)
        menuBar->setVisible(showMenuBarAction()->isChecked());
}

void BaseMainWindow::setStatusBar(QStatusBar* statusBar)
{
    DebugOutput::write("BaseMainWindow::setStatusBar.\n");
    QMainWindow::setStatusBar(statusBar);
    showStatusBarAction()->setEnabled(statusBar != nullptr);
    if (statusBar)
        statusBar->setVisible(showStatusBarAction()->isChecked());
}

QSize BaseMainWindow::sizeHint() const
{
    const QSize stored = m_monitor.sizeHint();
    return stored.isValid() ? stored : QMainWindow::sizeHint();
}

QSize BaseMainWindow::minimumSizeHint() const
{
    const QSize stored = m_monitor.sizeHint();
    return stored.isValid() ? stored : QMainWindow::minimumSizeHint();
}

BaseMainWindow& BaseMainWindow::centerOnDesktop()
{
    DebugOutput::write("BaseMainWindow::centerOnDesktop.\n");
    move(QtUtil::centerOnDesktop(sizeHint()));
    return *this;
}

BaseMainWindow& BaseMainWindow::centerOnWidget(QWidget* widget)
{
    DebugOutput::write("BaseMainWindow::centerOnWidget.\n");
    move(QtUtil::centerOnWidget(sizeHint(), widget));
    return *this;
}

BaseMainWindow& BaseMainWindow::uniconify()
{
    DebugOutput::write("BaseMainWindow::uniconify");
    m_restorer.uniconify();
    return *this;
}

QMenu* BaseMainWindow::createPopupMenu()
{
    DebugOutput::write("BaseMainWindow::createPopupMenu.\n");

    // A tool bar without a title does not count here. The plain menu then holds just the switches
    // for the parts that the window has, without the style and size choices for tool buttons.
    if (!_hasToolBars()) {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions(_windowActions(nullptr));
        return menu;
    }

    ToolBarMenu* menu = toolBarMenu(this);
    const Options& options = OptionStore::get();
    // The current values are selected before the signals are connected, so that opening the menu
    // cannot reach the slots below, write the options and announce a change that nobody made.
    menu->toolButtonStyleMenu().select(options.get<int>("TOOLBUTTON_TEXT_POSITION"));
    menu->iconSizeMenu().select(static_cast<IconSize::Size>(options.get<int>("TOOLBUTTON_ICON_SIZE")));
    connect(&menu->toolButtonStyleMenu(), &ToolButtonStyleMenu::styleSelected, this,
            &BaseMainWindow::_updateToolButtonStyle);
    connect(&menu->iconSizeMenu(), &IconSizeMenu::iconSizeSelected, this,
            &BaseMainWindow::_updateToolButtonIconSize);
    return menu;
}

// Several tool bars get a submenu, while a single one is listed among the window's own switches.
// For example, a window with one lockable tool bar, a menu bar, no panels and no status bar gets,
// in this order, the tool bar lock, "Show Menu Bar" and "Show Main Toolbar".
ToolBarMenu* BaseMainWindow::toolBarMenu(QWidget* parent)
{
    DebugOutput::write("BaseMainWindow::toolBarMenu.\n");
    auto* menu = new ToolBarMenu(parent);

    // The menu becomes the parent of the actions made for plain tool bars, so they are deleted
    // together with it.
    const QList<QAction*> toolBarsActions = _toolBarsActions(menu);
    QAction* mainToolBarAction = nullptr;
    if (toolBarsActions.size() > 1) {
        menu->addMenu(tr("Toolbars"))->addActions(toolBarsActions);
    } else if (toolBarsActions.size() == 1) {
        mainToolBarAction = toolBarsActions.first();
        mainToolBarAction->setText(tr("Show Main Toolbar"));
    }

    QList<QAction*> actions = _windowActions(mainToolBarAction);
    if (_hasLockableToolBars())
        actions.prepend(lockToolBarsAction());
    if (!actions.isEmpty())
        menu->addSeparator();
    menu->addActions(actions);
    return menu;
}

void BaseMainWindow::_updateConfiguration()
{
    DebugOutput::write("BaseMainWindow::_updateConfiguration.\n");
    setIconSize(ToolButtonOptions::iconSize(*this));
    setToolButtonStyle(ToolButtonOptions::textPosition(*this));
    // setChecked() emits toggled only on a change, so a switch that already agrees with its option
    // touches nothing. One that differs runs its slot, which applies the value and writes the same
    // value back.
    for (const Switch& item : _switches())
        _restore(item);
}

void BaseMainWindow::_updateToolButtonStyle(int style)
{
    DebugOutput::write("BaseMainWindow::_updateToolButtonStyle.\n");
    // The option must be written before the signal is emitted, because the receivers take the look
    // afresh when the signal arrives. The icon size below needs the same order.
    OptionStore::get().set<int>("TOOLBUTTON_TEXT_POSITION", style);
    emit toolbarConfigurationChanged();
}

void BaseMainWindow::_updateToolButtonIconSize(IconSize::Size size)
{
    DebugOutput::write("BaseMainWindow::_updateToolButtonIconSize.\n");
    OptionStore::get().set<int>("TOOLBUTTON_ICON_SIZE", size);
    emit toolbarConfigurationChanged();
}

void BaseMainWindow::_lockToolBars(bool value)
{
    DebugOutput::write("BaseMainWindow::_lockToolBars.\n");
    // A floating tool bar is a window of its own, but still a child of this one.
    for (QToolBar* toolBar : findChildren<QToolBar*>()) {
        // The search goes through all levels and also finds tool bars in dialogs and other windows
        // owned by this one, which the window test leaves out. It asks the parent, since window()
        // of a floating tool bar is the tool bar itself. QToolBar::setMovable() is not virtual, so
        // this call does not run CustomToolBar::setMovable().
        if (toolBar->parentWidget()->window() == this && isLockable(toolBar))
            toolBar->setMovable(!value);
    }
    _store(m_lockToolBars);
}

void BaseMainWindow::_lockPanels(bool value)
{
    DebugOutput::write("BaseMainWindow::_lockPanels.\n");
    // Unlike the tool bars, panels are not filtered by window: every DockWidget below this one is
    // locked or unlocked, at any depth.
    for (DockWidget* panel : findChildren<DockWidget*>())
        panel->setLocked(value);
    _store(m_lockPanels);
}

void BaseMainWindow::_toggleMenuBar(bool value)
{
    DebugOutput::write("BaseMainWindow::_toggleMenuBar.\n");
    // menuWidget() only looks, whereas menuBar() would create a bar. Without one, the new state is
    // not stored either.
    if (!menuWidget())
        return;
    menuWidget()->setVisible(value);
    _store(m_showMenuBar);
}

void BaseMainWindow::_toggleStatusBar(bool value)
{
    DebugOutput::write("BaseMainWindow::_toggleStatusBar.\n");
    // statusBar() would make one.
    if (!_hasStatusBar())
        return;
    statusBar()->setVisible(value);
    _store(m_showStatusBar);
}

// The action is checked before it is connected, so the initial state does not run the slot during
// construction. The toggled signal comes from clicks and from setChecked() alike, which lets
// _restore() apply a stored value without code of its own.
QAction* BaseMainWindow::_addSwitchAction(const QIcon& icon, const QString& text,
                                          void (BaseMainWindow::*apply)(bool))
{
    QAction* action = addAction(icon, text);
    action->setCheckable(true);
    action->setChecked(true);
    connect(action, &QAction::toggled, this, apply);
    return action;
}

// The copies point to the same actions as the members, so checking an action through a copy
// changes the real switch. A new switch has to be listed here to be restored and stored with the
// others.
std::array<BaseMainWindow::Switch, 4> BaseMainWindow::_switches() const
{
    return {m_lockToolBars, m_lockPanels, m_showMenuBar, m_showStatusBar};
}

QString BaseMainWindow::_optionName(const Switch& item) const
{
    return hasOptionName() ? m_optionName + item.suffix : QString();
}

void BaseMainWindow::_restore(const Switch& item)
{
    if (hasOptionName() && OptionStore::get().contains(_optionName(item)))
        item.action->setChecked(OptionStore::get().get<bool>(_optionName(item)));
}

void BaseMainWindow::_store(const Switch& item) const
{
    if (hasOptionName())
        OptionStore::get().set<bool>(_optionName(item), item.action->isChecked());
}

// A floating tool bar remains a direct child and is found. Tool bars deeper inside a child widget
// are not, so the menus leave them out, although _lockToolBars() can reach them.
QList<QToolBar*> BaseMainWindow::_toolBars() const
{
    return findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
}

// A CustomToolBar lends its own action, which also stores the visibility. A plain tool bar gets a
// new action that belongs to the given parent, unless it has no title to show as the text.
QList<QAction*> BaseMainWindow::_toolBarsActions(QMenu* parent) const
{
    DebugOutput::write("BaseMainWindow::_toolBarsActions.\n");
    QList<QAction*> actions;
    for (QToolBar* toolBar : _toolBars()) {
        if (const auto* custom = qobject_cast<CustomToolBar*>(toolBar)) {
            actions << custom->visibilityAction();
        } else if (!toolBar->windowTitle().isEmpty()) {
            auto* action = new QAction(toolBar->windowTitle(), parent);
            action->setCheckable(true);
            // This is the state at the moment the menu is built. It is set before the connection,
            // so building the menu shows or hides nothing.
            action->setChecked(toolBar->isVisible());
            connect(action, &QAction::toggled, toolBar, &QToolBar::setVisible);
            actions << action;
        }
    }
    return actions;
}

QList<QAction*> BaseMainWindow::_windowActions(QAction* mainToolBarAction) const
{
    QList<QAction*> actions;
    if (_hasPanels())
        actions << lockPanelsAction();
    if (_hasMenuBar())
        actions << showMenuBarAction();
    if (mainToolBarAction)
        actions << mainToolBarAction;
    if (_hasStatusBar())
        actions << showStatusBarAction();
    return actions;
}

// Searches the children because menuBar() would create an empty bar when there is none.
bool BaseMainWindow::_hasMenuBar() const
{
    DebugOutput::write("BaseMainWindow::_hasMenuBar.\n");
    return findChild<QMenuBar*>() != nullptr;
}

bool BaseMainWindow::_hasStatusBar() const
{
    DebugOutput::write("BaseMainWindow::_hasStatusBar.\n");
    return findChild<QStatusBar*>() != nullptr;
}

bool BaseMainWindow::_hasToolBars() const
{
    DebugOutput::write("BaseMainWindow::_hasToolBars.\n");
    return std::ranges::any_of(_toolBars(), [](auto* toolBar) { return !toolBar->windowTitle().isEmpty(); });
}

bool BaseMainWindow::_hasLockableToolBars() const
{
    DebugOutput::write("BaseMainWindow::_hasLockableToolBars.\n");
    return std::ranges::any_of(_toolBars(), isLockable);
}

bool BaseMainWindow::_hasPanels() const
{
    return findChild<DockWidget*>() != nullptr;
}

#pragma once

#include "framework/WidgetMonitor.h"
#include "framework/WindowRestorer.h"
#include "icons/IconSize.h"

#include <QMainWindow>

#include <array>

class ToolBarMenu;

/// A main window that remembers its size, whether its tool bars and panels are locked, and whether its
/// menu bar and status bar are shown. Its context menu changes all of these, and the look of tool buttons.
class BaseMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit BaseMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Takes the state that is stored under @p name, and keeps it there from now on.
    void setOptionName(const QString& name);
    [[nodiscard]] bool hasOptionName() const { return !m_optionName.isEmpty(); }
    [[nodiscard]] QString lockToolBarsOptionName() const { return _optionName(m_lockToolBars); }
    [[nodiscard]] QString lockPanelsOptionName() const { return _optionName(m_lockPanels); }

    /// Sets the title, followed by the name of the host if that is not this one.
    void setWindowTitle(const QString& title);

    /// These install the bar, and show it or not as its action says.
    void setMenuBar(QMenuBar* menuBar);
    void setStatusBar(QStatusBar* statusBar);

    [[nodiscard]] QAction* lockToolBarsAction() const { return m_lockToolBars.action; }
    [[nodiscard]] QAction* lockPanelsAction() const { return m_lockPanels.action; }
    [[nodiscard]] QAction* showMenuBarAction() const { return m_showMenuBar.action; }
    [[nodiscard]] QAction* showStatusBarAction() const { return m_showStatusBar.action; }

    /// The stored size, if there is one.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    /// These place the window by its size hint, and do not show it.
    BaseMainWindow& centerOnDesktop();
    BaseMainWindow& centerOnWidget(QWidget* widget);

    /// The context menu of the tool bars, the panels and the status bar. It deletes itself when closed.
    QMenu* createPopupMenu() override;

    /// A menu of the tool bars, the locks and the bars. It deletes itself when closed.
    [[nodiscard]] ToolBarMenu* toolBarMenu(QWidget* parent);

public slots:
    /// Brings the window to the front, from the task bar or from hiding.
    BaseMainWindow& uniconify();

signals:
    /// The user has chosen another look for tool buttons; the application passes this on to everyone.
    void toolbarConfigurationChanged();

private slots:
    void _updateConfiguration();
    void _updateToolButtonStyle(int style);
    void _updateToolButtonIconSize(IconSize::Size size);
    void _lockToolBars(bool value);
    void _lockPanels(bool value);
    void _toggleMenuBar(bool value);
    void _toggleStatusBar(bool value);

private:
    /// A checkable action whose state is kept in the option that ends in the suffix.
    struct Switch
    {
        const char* suffix;
        QAction* action = nullptr;
    };

    QAction* _addSwitchAction(const QIcon& icon, const QString& text, void (BaseMainWindow::*apply)(bool));
    [[nodiscard]] std::array<Switch, 4> _switches() const;
    [[nodiscard]] QString _optionName(const Switch& item) const;
    void _restore(const Switch& item);
    void _store(const Switch& item) const;

    [[nodiscard]] QList<QToolBar*> _toolBars() const;
    [[nodiscard]] QList<QAction*> _toolBarsActions(QMenu* parent) const;
    [[nodiscard]] QList<QAction*> _windowActions(QAction* mainToolBarAction) const;
    [[nodiscard]] bool _hasMenuBar() const;
    [[nodiscard]] bool _hasStatusBar() const;
    [[nodiscard]] bool _hasToolBars() const;
    [[nodiscard]] bool _hasLockableToolBars() const;
    [[nodiscard]] bool _hasPanels() const;

    QString m_optionName;
    WidgetMonitor m_monitor;
    WindowRestorer m_restorer;
    Switch m_lockToolBars{"_LOCK_TOOLBARS"};
    Switch m_lockPanels{"_LOCK_PANELS"};
    Switch m_showMenuBar{"_SHOW_MENU"};
    Switch m_showStatusBar{"_SHOW_STATUS"};
};

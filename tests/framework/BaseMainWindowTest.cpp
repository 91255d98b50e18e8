/*
 * A main window with tool bar, panel and status bar is operated as a user would, through menus,
 * keys and the mouse, and its state is compared with the global options. The traffic goes both
 * ways: user actions are stored in the options, and changed options act on the open window. Window
 * supplies the parts, choose() and drag() the user's actions, and option() reads what was stored.
 * Sizes are stored with a delay, so tests wait for them while the event loop runs.
 */
#include "framework/BaseMainWindow.h"
#include "framework/CustomToolBar.h"
#include "framework/DockWidget.h"
#include "framework/ProgressStatusBar.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "support/TestApplication.h"
#include "widgets/ClockLabel.h"
#include "widgets/TransitionWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

/// A window with one of everything.
class Window : public BaseMainWindow
{
public:
    // The names given here are the beginnings of the option keys. "WINDOW" leads to WINDOW_WIDTH,
    // "TOOLS" to TOOLS for the visibility and TOOLS_LOCATION for the place, "PANEL" to PANEL,
    // PANEL_WIDTH and PANEL_HEIGHT.
    Window()
    {
        setOptionName("WINDOW");
        setCentralWidget(new QLabel("Contents"));
        setMenuBar(new QMenuBar(this));
        menuBar()->addMenu("File");

        status = new BaseStatusBar(this);
        setStatusBar(status);
        status->addLabel(1);
        status->addClock();

        toolBar = new CustomToolBar("Navigation", this, "TOOLS");
        toolBar->addAction(IconEngine::get(IconNames::home), "Home");

        panel = new DockWidget("Places", this, "PANEL");
        panel->setMainWidget(new QLabel("Panel"));
        addDockWidget(Qt::LeftDockWidgetArea, panel);
    }

    // Waits until the window is active, because shortcuts such as Ctrl+M reach only an active
    // window.
    [[nodiscard]] bool open()
    {
        uniconify();
        return QTest::qWaitForWindowActive(this);
    }

    BaseStatusBar* status;
    CustomToolBar* toolBar;
    DockWidget* panel;
};

// Sees the events of a widget before the widget does, and counts its paint events. Returning false
// passes them on, so the widget is still painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

// Returns -1 for an option that is not stored, which keeps it apart from one that is stored as 0,
// or off.
int option(const QString& name)
{
    return OptionStore::get().contains(name) ? OptionStore::get().get<int>(name) : -1;
}

// Gives one text per action, separators included, so that an index in this list is also the index
// in menu->actions(). choose() relies on that.
QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

/// Opens the context menu of @p widget, and clicks its way along @p path.
void choose(QWidget* widget, const QStringList& path)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, widget->mapToGlobal(QPoint(5, 5)));
    // The event is delivered at once, and the menu must be open when this returns, as the next
    // line looks for it.
    QApplication::sendEvent(widget, &event);
    const QPointer<QWidget> contextMenu = QApplication::activePopupWidget();

    // A guarded pointer, since a menu may be deleted as soon as a click has closed it.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(contextMenu);
    // For "Icon size" and "Huge (48x48)", the first click opens the submenu, which becomes the
    // menu of the next round. The last action has no submenu and leaves a null pointer.
    for (const QString& text : path) {
        QTRY_VERIFY(menu && menu->isVisible());
        // A text that is not in the menu has the index -1, for which value() returns null, and the
        // check below then names the text.
        QAction* action = menu->actions().value(entries(menu).indexOf(text));
        QVERIFY2(action, qPrintable(text));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        menu = action->menu();
    }
    // Waits for the menu to be deleted and not just hidden, so that the next call cannot pick up
    // an old one.
    QTRY_VERIFY(!contextMenu);
}

/// Drags the handle of the tool bar to @p target in its window.
void drag(QToolBar* toolBar, const QPoint& target)
{
    QWidget* window = toolBar->window();
    // Four pixels from the left edge and at half height, where a movable horizontal tool bar has
    // its handle.
    const QPoint start = toolBar->pos() + QPoint(4, toolBar->height() / 2);
    const auto send = [&](QEvent::Type type, const QPoint& point, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        // The bar moves while it is dragged, so each point is converted to its coordinates anew.
        const QPoint global = window->mapToGlobal(point);
        QMouseEvent event(type, toolBar->mapFromGlobal(global), global, button, held, {});
        QApplication::sendEvent(toolBar, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A move names no button as its cause but reports the left one as held. The stop halfway takes
    // the pointer well away from the press before it arrives at the target.
    send(QEvent::MouseMove, (start + target) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class BaseMainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, and again for each row of its data. The windows are local to
    // the tests, so they are gone before cleanup() destroys the application.
    void init() { m_application.emplace(); }
    void cleanup() { m_application.reset(); }

    void everythingComesBackAfterARestart()
    {
        // Kept in order to imitate a new start of the program: only what is read back from the
        // file may differ from these values.
        const Options defaults = OptionStore::get();
        const QSize size = QGuiApplication::primaryScreen()->availableSize() * 0.85;
        {
            Window window;
            window.resize(size);
            QVERIFY(window.open());
            QCOMPARE(option("TOOLS_LOCATION"), Qt::TopToolBarArea);
            QVERIFY(!window.toolBar->isMovable());
            QCOMPARE(window.panel->features(), QDockWidget::NoDockWidgetFeatures);

            // Both locks are on at first, so the bar could not be dragged without this. The second
            // menu is opened from the tool bar, which has to offer the same entries.
            choose(window.status, {"Lock Toolbar Positions"});
            choose(window.toolBar, {"Lock Panel Positions"});
            // Three pixels above the status bar lie in the area for tool bars at the bottom.
            drag(window.toolBar, {size.width() / 2, window.status->y() - 3});
            QTRY_COMPARE(option("TOOLS_LOCATION"), Qt::BottomToolBarArea);
            choose(window.status, {"Icon size", "Huge (48x48)"});
            choose(window.status, {"Text position", "Text Under icons"});
            QCOMPARE(window.toolBar->iconSize(), QSize(48, 48));
            // The menus above were opened from the status bar, so it is hidden only after the last
            // of them.
            choose(window.status, {"Show Status Bar"});
            QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
            window.resizeDocks({window.panel}, {333}, Qt::Horizontal);
            // These two waits make sure that the sizes are stored before the window goes away.
            QTRY_COMPARE(option("PANEL_WIDTH"), 333);
            QTRY_COMPARE(option("WINDOW_WIDTH"), size.width());
        }

        OptionStore::setFile(File(QDir::home().filePath("options")));
        QVERIFY(OptionStore::write());
        // Without this step the second window would find the options still in memory, and the file
        // would prove nothing.
        OptionStore::get() = defaults;
        QVERIFY(OptionStore::read());

        Window window;
        QVERIFY(window.open());
        QCOMPARE(window.size(), size);
        QCOMPARE(window.panel->width(), 333);
        QCOMPARE(window.toolBarArea(window.toolBar), Qt::BottomToolBarArea);
        QCOMPARE(window.toolBar->iconSize(), QSize(48, 48));
        QCOMPARE(window.toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(window.toolBar->isMovable() && !window.panel->isLocked());
        QVERIFY(!window.menuBar()->isVisible() && !window.status->isVisible());
        // QMainWindow makes a status bar of its own when asked for one that is missing, so a
        // second one would betray such a call.
        QCOMPARE(window.findChildren<QStatusBar*>().size(), 1);

        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(window.menuBar()->isVisible());
        QCOMPARE(option("WINDOW_SHOW_MENU"), 1);
        m_application->configure("WINDOW_LOCK_TOOLBARS", true);
        QVERIFY(!window.toolBar->isMovable());
    }

    void contextMenuListsWhatTheWindowHas()
    {
        BaseMainWindow bare;
        bare.setMenuBar(new QMenuBar);
        // A tool bar that is merely a child and was not added to the window is not listed.
        new QToolBar(&bare);
        QCOMPARE(entries(bare.createPopupMenu()), QStringList("Show Menu Bar"));
        QVERIFY(!bare.showStatusBarAction()->isEnabled());

        Window window;
        QCOMPARE(
            entries(window.createPopupMenu()),
            QStringList({"Text position", "Icon size", "-", "Lock Toolbar Positions", "Lock Panel Positions",
                         "Show Menu Bar", "Show Main Toolbar", "Show Status Bar"}));

        // With a second tool bar, the single entry gives way to a submenu that lists both.
        const QToolBar* second = window.addToolBar("Second");
        QVERIFY(window.open());
        QVERIFY(!entries(window.createPopupMenu()).contains("Show Main Toolbar"));
        choose(window.status, {"Toolbars", "Second"});
        QVERIFY(second->isHidden());
    }

    void toolBarTakesItsStoredPlace_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<Qt::ToolBarArea>("area");
        QTest::newRow("left") << 1 << Qt::LeftToolBarArea;
        QTest::newRow("none") << 0 << Qt::TopToolBarArea;
        // Qt numbers the areas 1, 2, 4 and 8. The value 3 would be left and right at once, so it
        // counts as no place, like 0, and the bar goes to the top.
        QTest::newRow("nonsense") << 3 << Qt::TopToolBarArea;
    }

    void toolBarTakesItsStoredPlace()
    {
        QFETCH(int, stored);
        QFETCH(Qt::ToolBarArea, area);
        // Stored before the window is made, since the tool bar has to start out with these values.
        OptionStore::get().set("TOOLS", false);
        OptionStore::get().set("TOOLS_LOCATION", stored);
        Window window;
        QVERIFY(window.open());
        QVERIFY(!window.toolBar->isVisible() && !window.toolBar->visibilityAction()->isChecked());
        // The place in the store is corrected even while the bar is hidden: 0 and 3 become the
        // number of the top area.
        QCOMPARE(option("TOOLS_LOCATION"), area);

        m_application->configure("TOOLS", true);
        QVERIFY(window.toolBar->isVisible() && window.toolBar->visibilityAction()->isChecked());
        QCOMPARE(window.toolBarArea(window.toolBar), area);
    }

    void onlyTheUserHidesAToolBar()
    {
        Window window;
        const QStringList names = OptionStore::get().options().keys();
        window.addToolBar(new CustomToolBar("Nameless", &window));
        // A tool bar without an option name must not leave a new key in the store.
        QCOMPARE(OptionStore::get().options().keys(), names);

        QVERIFY(window.open());
        choose(window.status, {"Toolbars", "&Navigation"});
        QVERIFY(!window.toolBar->isVisible());
        QCOMPARE(option("TOOLS"), 0);

        // A tool bar also disappears when its window is minimized or hidden. After this show(),
        // neither may be stored as the user's wish, or the option would end as 0.
        window.toolBar->show();
        window.showMinimized();
        // Waits until the window is really off the screen, as minimizing takes effect later than
        // the call.
        QTRY_VERIFY(!window.windowHandle()->isExposed());
        window.hide();
        // Makes the window go by the stored options once more, which must not change them either.
        emit m_application->configurationChanged();
        QCOMPARE(option("TOOLS"), 1);
    }

    void panelFollowsItsActionAndOption()
    {
        OptionStore::get().set("PANEL", false);
        Window window;
        QVERIFY(window.open());
        QVERIFY(!window.panel->isVisible() && !window.panel->visibilityAction()->isChecked());

        m_application->configure("PANEL", true);
        QVERIFY(window.panel->isVisible());

        // A locked panel has no features and so no button to close it, hence the unlocking first.
        window.lockPanelsAction()->trigger();
        // This is the name that Qt itself gives to the close button in the title bar of a dock
        // widget.
        QTest::mouseClick(window.panel->findChild<QWidget*>("qt_dockwidget_closebutton"), Qt::LeftButton);
        QVERIFY(!window.panel->isVisible());
        QCOMPARE(option("PANEL"), 0);
        window.panel->visibilityAction()->trigger();
        QVERIFY(window.panel->isVisible());
    }

    void aHiddenPanelKeepsItsSize()
    {
        // The sizes are stored for a panel that starts hidden. They must last until it is first
        // shown, although layout and painting may give the hidden panel other sizes meanwhile.
        OptionStore::get().set("PANEL", false);
        OptionStore::get().set("PANEL_WIDTH", 333);
        OptionStore::get().set("PANEL_HEIGHT", 222);
        Window window;
        window.resize(800, 600);
        QVERIFY(window.open());
        QVERIFY(!window.panel->isVisible());

        // At every minute the clock fades in over a picture of the window, hidden panel and all.
        auto* clock = window.findChild<ClockLabel*>();
        // A new text starts the transition, and the next check makes sure that it is really under
        // way.
        clock->setText("a minute later");
        QVERIFY(clock->findChild<TransitionWidget*>()->isVisible());

        // The window keeps its size as late as anything that was resized before it.
        window.resize(window.size() + QSize(40, 0));
        QTRY_COMPARE(option("WINDOW_WIDTH"), window.width());
        QCOMPARE(option("PANEL_WIDTH"), 333);
        QCOMPARE(option("PANEL_HEIGHT"), 222);

        window.panel->visibilityAction()->trigger();
        // The stored width is that of the panel's contents, so the inner widget is measured.
        QTRY_COMPARE(window.panel->widget()->width(), 333);
    }

    void panelFloatsOnlyIfAllowedAndUnlocked()
    {
        const Window window;
        const auto unlocked = QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable;
        // Permission to float does not count while the panels are locked. Unlocking adds it to
        // closing and moving, and withdrawing it later takes away only that one feature.
        m_application->configure("FLOATABLE_DOCK_WIDGETS_ENABLED", true);
        QCOMPARE(window.panel->features(), QDockWidget::NoDockWidgetFeatures);
        window.lockPanelsAction()->trigger();
        QCOMPARE(window.panel->features(), unlocked | QDockWidget::DockWidgetFloatable);
        m_application->configure("FLOATABLE_DOCK_WIDGETS_ENABLED", false);
        QCOMPARE(window.panel->features(), unlocked);
    }

    void panelContentsSurviveAChangeOfContainer()
    {
        Window window;
        QVERIFY(window.open());
        const QPointer<QWidget> first = window.panel->findChild<QLabel*>();
        // The contents move into the scroll area as they are: the same label, not a new one.
        window.panel->setUseScrollArea(true);
        const QPointer<QScrollArea> area = window.panel->findChild<QScrollArea*>();
        QCOMPARE(area->widget(), first);

        const QPointer<QWidget> second = new QLabel("Second");
        // The panel deletes the contents that it replaces, possibly only once the event loop runs,
        // hence the wait for the first label to vanish.
        window.panel->setMainWidget(second);
        // Asking for a scroll area again must keep the existing one, with the new contents in it.
        window.panel->setUseScrollArea(true);
        QTRY_VERIFY(!first);
        QCOMPARE(area->widget(), second);

        // A scroll area deletes its widget along with itself, so the contents have to be taken out
        // first. Moving a widget to another parent also hides it, so it has to be shown again.
        window.panel->setUseScrollArea(false);
        QTRY_VERIFY(!area);
        QTRY_VERIFY(second && second->isVisible() && window.panel->isAncestorOf(second));
    }

    void statusTextIsPaintedWithoutRunningTheEventLoop()
    {
        Window window;
        window.status->addLabels(2, 0, true);
        QVERIFY(window.open());
        StatusBarLabel& label = window.status->label(0);
        // The label under test has no transition, which would need the event loop to run; the ones
        // added above have one.
        QVERIFY(!label.transitionWidget().enabled() && window.status->label(2).transitionWidget().enabled());

        const PaintCounter paints(label);
        bool loopRan = false;
        // This timer fires as soon as events are processed, so loopRan tells whether setText() has
        // run the loop in secret.
        QTimer::singleShot(0, &window, [&loopRan] { loopRan = true; });
        // With false the label is not painted at once. The count of 0 also shows that no earlier
        // paint event is mixed into the next check.
        label.setText("later", false);
        QCOMPARE(paints.count, 0);

        const int width = window.width();
        // The text is over 400 characters long and must not widen the window. Its tags must appear
        // as they are, as file names may look like markup.
        label.setText("<b>update</b> " + QString("/long/path").repeated(40));
        QVERIFY(paints.count > 0 && !loopRan);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QTRY_VERIFY(loopRan);
        // Carries out any pending layout now, so that a minimum width grown with the text would
        // show in the comparison.
        window.layout()->activate();
        QCOMPARE(window.width(), width);
    }

    void progressBarTakesTurnsWithTheMessage()
    {
        BaseMainWindow window;
        auto* status = new ProgressStatusBar(&window);
        window.setStatusBar(status);
        window.show();
        // Guarded, because the status bar deletes this progress bar when it is given another or
        // none.
        const QPointer<QProgressBar> first = status->progressBar();
        QVERIFY(status->label().isVisible() && !first->isVisible());

        status->showProgressBar();
        QVERIFY(!status->label().isVisible() && first->isVisible());
        status->setProgressBar(nullptr);
        // With no progress bar to show, the message has to stay, or the status bar would be empty.
        status->showProgressBar();
        QTRY_VERIFY(!first);
        QVERIFY(status->label().isVisible());

        status->setProgressBar(new QProgressBar);
        status->showProgressBar();
        QVERIFY(status->progressBar()->isVisible());
        status->hideProgressBar();
        QVERIFY(status->label().isVisible());
    }

private:
    // Optional, so that init() can make a new application for each test and cleanup() can destroy
    // it at a fixed time.
    std::optional<TestApplication> m_application;
};

QTEST_MAIN(BaseMainWindowTest)
#include "BaseMainWindowTest.moc"

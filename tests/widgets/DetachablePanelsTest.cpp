/*
 * Takes a TabWidget page and a DockPanel out of their hosts into windows of their own and back
 * again, and checks what must survive the trip: place on screen, title, keep-above state,
 * ownership and the power to quit. The tests build their own widgets and share only the
 * application-wide double-click interval set in initTestCase(). Small helpers play the user and
 * the desktop, and hand back what the widget did with the event. Checks that depend on the window
 * system poll with QTRY_ macros or wait for exposure first.
 */
#include "support/TestApplication.h"
#include "support/gui/WidgetProbes.h"
#include "widgets/DockPanel.h"
#include "widgets/TabWidget.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Local to whichever widget receives the event. Drags are given as an offset from it, so its own
// value cancels out of the expected window position.
constexpr QPoint grip(3, 3);

// Sent as two plain clicks. They form a pair only within the double-click interval, which
// initTestCase() stretches to ten minutes so that a slow run cannot split them.
void doubleClick(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, grip);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, grip);
}

// Needs a handler that leaves its menu open when it returns, because the popup is looked up after
// sendEvent(). The menu is closed before its entries are read, so no popup stays behind to catch
// later input. An empty list means that no menu was open or that it refused to close.
QStringList contextEntries(QWidget& widget)
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, grip, widget.mapToGlobal(grip));
    QApplication::sendEvent(&widget, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->close() ? shownEntries(*menu) : QStringList();
}

// Visibility is part of the answer because Qt hides a window when its flags change; one that got
// the flag but was not shown again counts as false.
bool staysOnTop(const QWidget& widget)
{
    return widget.isVisible() && widget.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void verifyFollowsTheMouse(QWidget& contents)
{
    QVERIFY(QTest::qWaitForWindowExposed(contents.window()));
    const QPoint before = contents.window()->pos();
    QTest::mousePress(&contents, Qt::LeftButton, {}, grip);
    dragTo(contents, grip + QPoint(40, 30));
    QTest::mouseRelease(&contents, Qt::LeftButton, {}, grip);
    // The window system may carry out the move later, hence the polling.
    QTRY_COMPARE(contents.window()->pos(), before + QPoint(40, 30));
}

/// Closes @p window as the window manager does, and returns whether it let itself be closed.
bool closeFromDesktop(QWidget& window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Calls notify() directly because sendEvent() would clear the spontaneous mark, and the close
    // would then look like one made by the program itself.
    QApplication::instance()->notify(&window, &event);
    // A QCloseEvent starts out accepted, so false means that a handler called ignore().
    return event.isAccepted();
}

/// Quits as the desktop's Quit does, and returns whether every window let the program go.
bool quits()
{
    // Queued, since quit() has no effect before exec() is running.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // Once a window has refused, nothing else would end the loop.
    QTimer refused;
    // exit() asks no window. Its code 1 is what tells a refusal from a normal quit, which makes
    // exec() return 0.
    refused.callOnTimeout(qApp, [] { QCoreApplication::exit(1); });
    refused.start(60'000);
    return QApplication::exec() == 0;
}

// The page sits at index 1 of three, so one that came back at either end would be noticed. The tab
// widget owns it; callers only borrow the pointer.
TabWidget* addMiddlePage(QTabWidget& tabs)
{
    auto* page = new TabWidget(&tabs);
    page->main().layout()->addWidget(new QLabel("Contents"));
    tabs.addTab(new QWidget, "First");
    tabs.addTab(page, "Middle");
    tabs.addTab(new QWidget, "Last");
    tabs.setCurrentWidget(page);
    tabs.setGeometry(200, 200, 300, 200);
    return page;
}

} // namespace

class DetachablePanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setDoubleClickInterval(600'000); }

    void pageDetachesMovesAndComesBackInPlace()
    {
        QTabWidget tabs;
        TabWidget* page = addMiddlePage(tabs);
        const QSignalSpy detached(page, &TabWidget::detached);
        const QSignalSpy attached(page, &TabWidget::attached);
        QVERIFY(showExposed(tabs));
        QCOMPARE(contextEntries(*page), QStringList{"Detach"});
        QVERIFY(!page->close());

        // Taken while the page is still docked. Once it is a window its pos() is in screen
        // coordinates too, so the two can be compared.
        const QPoint place = page->mapToGlobal(QPoint());
        doubleClick(*page);
        QVERIFY(page->isWindow());
        QCOMPARE(page->pos(), place);
        QCOMPARE(tabs.count(), 2);
        verifyFollowsTheMouse(*page);
        QCOMPARE(contextEntries(*page), (QStringList{"Attach", "Keep Above", "Sticky"}));

        // The desktop's close must be refused and turned into a return to the tabs; an accepted
        // close would leave the page without a place.
        QVERIFY(!closeFromDesktop(*page));
        QTRY_COMPARE(tabs.currentWidget(), page);
        QVERIFY(page->isVisible());
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(tabs.tabText(1), "Middle");
        // One signal each way also shows that dragging the detached page did not detach it again.
        QCOMPARE(detached.size(), 1);
        QCOMPARE(attached.size(), 1);
    }

    void pageKeepsItsTitleAndKeepAbove()
    {
        QTabWidget tabs;
        TabWidget* page = addMiddlePage(tabs);
        page->setTitle("Title");
        QVERIFY(showExposed(tabs));

        page->detachAction().trigger();
        QCOMPARE(page->windowTitle(), "Title");
        QVERIFY(!staysOnTop(*page));
        page->staysOnTopAction().trigger();
        QVERIFY(staysOnTop(*page));

        // The title set on the page replaces "Middle" on the tab. Keep Above must not spread to
        // the host window while docked, yet must apply again at the next detach without a second
        // trigger.
        page->detachAction().trigger();
        QCOMPARE(tabs.tabText(1), "Title");
        QVERIFY(!staysOnTop(tabs));
        page->detachAction().trigger();
        QVERIFY(staysOnTop(*page));
    }

    // A detached window is no longer inside its owner on screen but must still be deleted with it.
    // The QPointers turn null when that happens.
    void detachedContentsDieWithTheirOwner()
    {
        auto tabs = std::make_unique<QTabWidget>();
        const QPointer page = addMiddlePage(*tabs);
        page->detachAction().trigger();
        tabs.reset();
        QVERIFY(!page);

        auto panel = std::make_unique<DockPanel>();
        panel->detachAction().trigger();
        // Read after detaching; before that, window() would give the panel itself.
        const QPointer window = panel->main().window();
        panel.reset();
        QVERIFY(!window);
    }

    void panelDetachesMovesAndComesBackWhenClosed()
    {
        DockPanel panel;
        panel.titleLabel().setText("Title");
        panel.panelLayout().addWidget(new QLabel("Contents"));
        panel.setGeometry(200, 200, 300, 200);
        const QSignalSpy attached(&panel, qOverload<bool>(&DockPanel::attached));
        const QSignalSpy visibility(&panel, &DockPanel::visibilityChanged);
        QVERIFY(showExposed(panel));
        QFrame& contents = panel.main();
        const QPoint place = contents.mapToGlobal(QPoint());

        doubleClick(contents);
        QVERIFY(panel.isDetached());
        QVERIFY(QTest::qWaitForWindowExposed(contents.window()));
        QTRY_COMPARE(contents.mapToGlobal(QPoint()), place);
        verifyFollowsTheMouse(contents);

        // Fetched while detached, because after the return contents.window() is the panel's window
        // and no longer this one.
        QWidget* window = contents.window();
        QVERIFY(!closeFromDesktop(*window));
        QVERIFY(!window->isVisible() && contents.isVisible());
        QTRY_COMPARE(contents.mapToGlobal(QPoint()), place);
        // The argument is the new state: false on leaving, true on coming back.
        QCOMPARE(QList<QVariantList>(attached), (QList<QVariantList>{{false}, {true}}));

        panel.hide();
        // Only hide() may show up here. Detaching and returning must not be reported as a change
        // of visibility.
        QCOMPARE(QList<QVariantList>(visibility), QList<QVariantList>{{false}});
    }

    void detachedWindowsLetTheProgramQuit()
    {
        QTabWidget tabs;
        TabWidget* page = addMiddlePage(tabs);
        DockPanel panel;
        QVERIFY(showExposed(tabs));
        QVERIFY(showExposed(panel));
        page->detachAction().trigger();
        panel.detachAction().trigger();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(QTest::qWaitForWindowExposed(panel.main().window()));

        // Both windows refuse a plain desktop close, as the tests above require, so this checks
        // that they tell a quit from such a close.
        QVERIFY(quits());
        QVERIFY(!page->isVisible());
        QVERIFY(!panel.main().window()->isVisible());
    }

    void panelKeepsKeepAboveInItsOption()
    {
        TestApplication application;
        application.configure("PANEL_STAYS_ON_TOP", true);
        DockPanel panel;
        // The name is a prefix: "PANEL" leads to PANEL_STAYS_ON_TOP and PANEL_STICKY. The stored
        // value takes effect on detaching, not while the panel is docked.
        panel.setOptionName("PANEL");
        QVERIFY(showExposed(panel));
        QVERIFY(!staysOnTop(panel.main()));

        panel.detachAction().trigger();
        QVERIFY(staysOnTop(panel.main()));
        panel.staysOnTopAction().trigger();
        QVERIFY(!staysOnTop(panel.main()) && panel.main().isVisible());
        // The link runs both ways: the action writes the option here, and below a changed option
        // checks the action.
        QVERIFY(!OptionStore::get().get<bool>("PANEL_STAYS_ON_TOP"));

        application.configure("PANEL_STICKY", true);
        QVERIFY(panel.stickyAction().isChecked());
    }
};

QTEST_MAIN(DetachablePanelsTest)
#include "DetachablePanelsTest.moc"

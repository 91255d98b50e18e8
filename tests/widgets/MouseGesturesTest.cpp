/*
 * Feeds synthetic mouse events to the classes that recognise drags, repeated clicks and holds, and
 * to the monitor that moves or resizes a window with them. Expected values are counts of signals
 * or window geometries. The double-click interval is global to the application and some tests cut
 * it to 1 ms, so init() restores a long one before every test.
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/DragMonitor.h"
#include "widgets/MultipleClickCounter.h"
#include "widgets/WidgetDragMonitor.h"

#include <QSignalSpy>

namespace {

constexpr QPoint origin(20, 20);

} // namespace

class MouseGesturesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QApplication::setDoubleClickInterval(600'000); }

    void dragStartsOnceFromAPlainPress()
    {
        // Exactly the distance at which a drag begins; the first move below stops one pixel short
        // of it.
        const QPoint far = origin + QPoint(QApplication::startDragDistance(), 0);
        QWidget widget;
        DragMonitor monitor(&widget);
        QList<QPoint> drags;
        connect(&monitor, &DragMonitor::dragStarted, this, [&](const QPoint& point) {
            // The state must already be set when the signal goes out, since receivers may ask for
            // it.
            QVERIFY(monitor.dragInProgress());
            drags.append(point);
        });

        QTest::mousePress(&widget, Qt::LeftButton, {}, origin);
        dragTo(widget, far - QPoint(1, 0));
        QVERIFY(drags.isEmpty());
        dragTo(widget, far);
        // The reported point is where the button went down, not where the pointer has got to.
        // Moving on must not start a second drag.
        QCOMPARE(drags, {origin});
        dragTo(widget, far * 2);

        // Three cases that must start nothing: a press with Control, a move after a finished
        // click, and a press while the monitor is switched off. The total therefore stays at 1.
        QTest::mousePress(&widget, Qt::LeftButton, Qt::ControlModifier, origin);
        dragTo(widget, far);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, origin);
        dragTo(widget, far);
        monitor.setDragEnabled(false);
        QTest::mousePress(&widget, Qt::LeftButton, {}, origin);
        dragTo(widget, far);
        QCOMPARE(drags.size(), 1);
    }

    void dropMayDeleteTheDraggedWidget()
    {
        const QPointer widget = new QWidget;
        // The widget dies while its own move event is being handled, so the monitor must not touch
        // it after the signal.
        connect(new DragMonitor(widget), &DragMonitor::dragStarted, this, [&] { delete widget; });
        QTest::mousePress(widget, Qt::LeftButton, {}, origin);
        dragTo(*widget, origin * 5);
        QVERIFY(!widget);
    }

    void clicksAreCountedByPlaceAndTime()
    {
        MultipleClickCounter counter(nullptr, 3);
        QList<unsigned> counts;
        for (const int position : {0, 0, 0, 0, 0, 7, 7})
            counts.append(counter.increment(position));
        // The limit of 3 makes the fourth click on position 0 count as 1 again, and a new
        // position, 7, starts over as well.
        QCOMPARE(counts, (QList<unsigned>{1, 2, 3, 1, 2, 1, 2}));

        QApplication::setDoubleClickInterval(1);
        counter.increment(9);
        QTRY_VERIFY(!counter.findChild<QTimer*>()->isActive());
        // Without the pause this second click on position 9 would count as 2.
        QCOMPARE(counter.increment(9), 1u);
    }

    void doubleClickDragAndHoldAskForAChange()
    {
        QWidget widget;
        WidgetDragMonitor monitor(&widget);
        QSignalSpy requests(&monitor, &WidgetDragMonitor::stateChangeRequest);
        // Running totals after each click: the second and fourth complete a pair, and the third
        // does not count together with the second.
        for (const int expected : {0, 1, 1, 2}) {
            QTest::mouseClick(&widget, Qt::LeftButton, {}, origin);
            QCOMPARE(requests.size(), expected);
        }

        QTest::mousePress(&widget, Qt::LeftButton, {}, origin);
        dragTo(widget, origin * 3);
        QCOMPARE(requests.size(), 3);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, origin);

        QApplication::setDoubleClickInterval(1);
        // Held without moving or releasing, the press must lead to one more request, which wait()
        // looks for.
        QTest::mousePress(&widget, Qt::LeftButton, {}, origin);
        QVERIFY(requests.wait());
    }

    void draggingMovesOrResizesTheWindow_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("expected");
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("move") << Qt::KeyboardModifiers() << origin << QPoint(40, 25)
                              << QRect(120, 105, 200, 200);
        // The right and bottom edges move by the distance dragged: 150 to 180 makes the width 230,
        // and 150 to 160 the height 210.
        QTest::newRow("bottom right")
            << shift << QPoint(150, 150) << QPoint(180, 160) << QRect(100, 100, 230, 210);
        // The top edge is expected at the pointer itself, 100 - 20 = 80. The bottom stays at 300,
        // so the height becomes 220.
        QTest::newRow("top right") << shift << QPoint(150, 10) << QPoint(180, -20)
                                   << QRect(100, 80, 230, 220);
        // The left edge would go to 290 and leave a width of 10. The minimum of 50 stops it at
        // 250, while the top still reaches 130.
        QTest::newRow("top left, to the limit")
            << shift << origin << QPoint(190, 30) << QRect(250, 130, 50, 170);
    }

    void draggingMovesOrResizesTheWindow()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setMinimumSize(50, 50);
        window.setGeometry(100, 100, 200, 200);
        WidgetDragMonitor monitor(&window, WidgetDragMonitor::Move | WidgetDragMonitor::Resize);
        // Dragging acts on the window only in the toggled state; before that a drag asks for a
        // change of state, as in the test above.
        monitor.toggleState();

        QTest::mousePress(&window, Qt::LeftButton, modifiers, from);
        dragTo(window, to, modifiers);
        QTEST(window.geometry(), "expected");

        // Switching the monitor off and on ends the drag under way, so later moves change nothing
        // although the button was never released.
        monitor.setEnabled(false);
        monitor.setEnabled(true);
        dragTo(window, {500, 500}, modifiers);
        QTEST(window.geometry(), "expected");
    }
};

QTEST_MAIN(MouseGesturesTest)
#include "MouseGesturesTest.moc"

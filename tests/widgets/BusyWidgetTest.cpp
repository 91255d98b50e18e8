/*
 * Checks where the busy indicator sits in its parent and when it appears. It is started and
 * stopped by its owner, and a delay decides whether short work shows it at all.
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/BusyWidget.h"

class BusyWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void followsItsCorner_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("expected");
        // The positions fit a 38 pixel square in a parent of 300x200, 10 pixels from the edges:
        // 300 - 38 - 10 = 252, and (300 - 38) / 2 = 131 for the centre.
        QTest::newRow("centre") << int(BusyWidget::Center) << QPoint(131, 81);
        QTest::newRow("top left") << int(BusyWidget::TopLeft) << QPoint(10, 10);
        QTest::newRow("top right") << int(BusyWidget::TopRight) << QPoint(252, 10);
        QTest::newRow("bottom left") << int(BusyWidget::BottomLeft) << QPoint(10, 152);
        QTest::newRow("bottom right") << int(BusyWidget::BottomRight) << QPoint(252, 152);
    }

    void followsItsCorner()
    {
        QFETCH(int, position);
        QWidget parent;
        const BusyWidget busy(&parent, static_cast<BusyWidget::Position>(position));
        // The parent gets its size after the indicator was made, so the indicator has to follow.
        parent.resize(300, 200);
        parent.show();
        QTEST(busy.pos(), "expected");
    }

    void turnsOnlyForWorkThatLasts()
    {
        QWidget parent;
        BusyWidget quick(&parent, BusyWidget::TopLeft);
        BusyWidget lasting(&parent, BusyWidget::Center);
        QVERIFY(showExposed(parent));

        quick.setDelay(0);
        quick.start();
        // Stopped before any event is handled, so it must never appear.
        quick.stop();
        lasting.start();
        QVERIFY(!lasting.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(lasting.isVisible() && lasting.angle() > 0, 30'000);
        QVERIFY(!quick.isVisible());
        // childAt() passes over widgets that are transparent for the mouse.
        QVERIFY2(!parent.childAt(lasting.geometry().center()), "it takes the mouse");

        lasting.stop();
        QVERIFY(!lasting.isVisible());
        QCOMPARE(lasting.findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);

        // A negative delay shows the indicator within start() itself.
        quick.setDelay(-1);
        quick.start();
        QVERIFY(quick.isVisible());
    }
};

QTEST_MAIN(BusyWidgetTest)
#include "BusyWidgetTest.moc"

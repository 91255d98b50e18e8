/*
 * Checks how a tool button takes its look from the options and how it behaves when turned. The
 * turned button is painted and judged by single pixels, and its size hint is compared with that of
 * the level one.
 */
#include "support/TestApplication.h"
#include "support/gui/WidgetProbes.h"
#include "widgets/CustomToolButton.h"

#include <QPainter>
#include <QStyle>

class CustomToolButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheOptionsUnlessToldOtherwise()
    {
        TestApplication application;
        CustomToolButton button;
        // With nothing configured, size and text position come from the style.
        QCOMPARE(button.iconSize().width(), button.style()->pixelMetric(QStyle::PM_ToolBarIconSize));
        QCOMPARE(int(button.toolButtonStyle()), button.style()->styleHint(QStyle::SH_ToolButtonStyle));

        application.configure("TOOLBUTTON_ICON_SIZE", 22);
        application.configure("TOOLBUTTON_TEXT_POSITION", 3);
        QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

        // From here on changed options are ignored, and the 22 taken over earlier stays.
        button.setUpdateFromOptions(false);
        application.configure("TOOLBUTTON_ICON_SIZE", 48);
        QCOMPARE(button.iconSize(), QSize(22, 22));
    }

    void iconStaysUprightThroughEveryTurn()
    {
        QPixmap redOverBlue(32, 32);
        redOverBlue.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so the pixmap is free again
        // when it becomes an icon.
        QPainter(&redOverBlue).fillRect(0, 0, 32, 16, Qt::red);

        CustomToolButton button;
        button.setIcon(redOverBlue);
        button.setIconSize({32, 32});
        button.setFixedSize(60, 60);
        QVERIFY(showExposed(button));
        // rotate() returns false when the button already has that rotation. In the loop each step
        // is a change, the last one back to level included.
        QVERIFY(!button.rotate(CustomToolButton::NoRotation));

        for (const auto rotation : {CustomToolButton::Clockwise, CustomToolButton::CounterClockwise,
                                    CustomToolButton::NoRotation}) {
            QVERIFY(button.rotate(rotation));
            const QImage seen = button.grab().toImage();
            // The icon fills 14 to 46 of the 60 pixels, since (60 - 32) / 2 = 14, and red meets
            // blue at 30. An icon turned with the button would show blue at one of the two upper
            // points.
            QCOMPARE(seen.pixelColor(22, 22), Qt::red);
            QCOMPARE(seen.pixelColor(38, 22), Qt::red);
            QCOMPARE(seen.pixelColor(22, 38), Qt::blue);
        }
    }

    void turnedButtonAsksForTurnedRoom()
    {
        CustomToolButton button;
        button.setText("A long label");
        const QSize level = button.sizeHint();
        button.rotate(CustomToolButton::Clockwise);
        QCOMPARE(button.sizeHint(), QSize(level.height(), level.width()));
    }
};

QTEST_MAIN(CustomToolButtonTest)
#include "CustomToolButtonTest.moc"

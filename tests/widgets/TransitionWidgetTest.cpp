/*
 * Checks the fades shown when a label, a stack or a tab widget changes its contents. A
 * TransitionWidget lies over the contents as an overlay, starts with the old picture and blends
 * towards the new one, so the tests grab the window and compare images or the colour at its
 * centre. The change itself takes effect at once beneath the overlay. Tests that look into the
 * middle of a fade give it an endless duration and then set its time line or click the overlay
 * away.
 */
#include "support/TestApplication.h"
#include "support/gui/WidgetProbes.h"
#include "widgets/AnimatedLabel.h"
#include "widgets/AnimatedStackedWidget.h"
#include "widgets/AnimatedTabWidget.h"
#include "widgets/TransitionWidget.h"

#include <QTabBar>

namespace {

/// So long that a fade stays where the test puts it.
constexpr int endless = 100'000'000;

QWidget* page(const QColor& color)
{
    auto* widget = new QWidget;
    widget->setMinimumSize(200, 200);
    fillWith(*widget, color);
    return widget;
}

// grab() paints the children too, so this sees the overlay if there is one, just as the user
// would.
QColor seenColor(QWidget& window)
{
    return window.grab().toImage().pixelColor(window.rect().center());
}

} // namespace

class TransitionWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void labelFadesToItsNewText_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("many frames") << 1000;
        QTest::newRow("no frames") << 0;
    }

    void labelFadesToItsNewText()
    {
        QFETCH(int, frames);
        TestApplication application;
        application.configure("ANIMATION_FRAMES", frames);
        AnimatedLabel label;
        label.setText("before");
        // There is nothing to fade from before the label is on screen.
        QVERIFY(label.transitionWidget().isHidden());
        QVERIFY(showExposed(label));
        const QImage before = label.grab().toImage();

        label.setText("after");
        QCOMPARE(label.text(), "after");
        // text() is already new while the overlay still shows the old picture.
        QCOMPARE(label.grab().toImage(), before);
        QTRY_VERIFY_WITH_TIMEOUT(label.transitionWidget().isHidden(), 30'000);
        QVERIFY(label.grab().toImage() != before);
    }

    void followsTheOptionUnlessToldOtherwise()
    {
        TestApplication application;
        AnimatedLabel label;
        QVERIFY(showExposed(label));

        application.configure("SMOOTH_TRANSITION_ENABLED", false);
        label.setText("off by option");
        QVERIFY(label.transitionWidget().isHidden());

        // A switch on the widget itself must hold even when the option is turned on again.
        label.transitionWidget().setTransitionEnabled(false);
        application.configure("SMOOTH_TRANSITION_ENABLED", true);
        label.clear();
        QVERIFY(label.transitionWidget().isHidden());
        QCOMPARE(label.text(), "");
    }

    void stackBlendsPagesUntilClickedOrHidden()
    {
        TestApplication application;
        application.configure("SMOOTH_TRANSITION_DURATION", endless);
        AnimatedStackedWidget stack;
        for (const QColor color : {Qt::red, Qt::blue, Qt::green})
            stack.addWidget(page(color));
        QVERIFY(showExposed(stack));
        TransitionWidget& overlay = stack.transitionWidget();

        // Page 0 is current already, so no fade may start.
        stack.setCurrentIndex(0);
        QVERIFY(overlay.isHidden());

        stack.setCurrentIndex(1);
        QCOMPARE(seenColor(stack), Qt::red);
        overlay.timeLine().setCurrentTime(endless / 4);
        // A quarter of the way from red to blue gives 255 / 4, about 64, with 2 to spare for
        // rounding.
        QVERIFY(qAbs(seenColor(stack).blue() - 64) <= 2);

        stack.setCurrentIndex(2);
        // The fade from red to blue was still under way. Red here would mean that the overlay had
        // been painted into the picture taken of the blue page.
        QVERIFY2(seenColor(stack).red() == 0, "the new picture holds the old one");
        // A click on the overlay ends the fade and uncovers the current page.
        QTest::mouseClick(&overlay, Qt::LeftButton);
        QCOMPARE(seenColor(stack), Qt::green);

        stack.setCurrentIndex(0);
        // Hiding must end the fade too; otherwise the endless overlay would still show green
        // afterwards.
        stack.hide();
        stack.show();
        QCOMPARE(seenColor(stack), Qt::red);
    }

    void overlaySurvivesItsPage()
    {
        AnimatedStackedWidget stack;
        stack.addWidget(page(Qt::red));
        stack.addWidget(page(Qt::blue));
        QVERIFY(showExposed(stack));

        stack.setCurrentIndex(1);
        // The page being faded to disappears. The overlay has to finish on its own, and the stack
        // falls back to the red page.
        delete stack.widget(1);
        QTRY_VERIFY_WITH_TIMEOUT(stack.transitionWidget().isHidden(), 30'000);
        QCOMPARE(seenColor(stack), Qt::red);
    }

    void nothingCoversAStackThatIsOutOfSight()
    {
        QWidget window;
        AnimatedStackedWidget stack(&window);
        stack.addWidget(page(Qt::red));
        stack.addWidget(page(Qt::blue));
        window.resize(200, 200);
        // Not hidden, but far below the 200 pixel window. Being visible in Qt's sense is therefore
        // not enough reason to start a fade.
        stack.move(0, 5000);
        QVERIFY(showExposed(window));

        stack.setCurrentIndex(1);
        QVERIFY(stack.transitionWidget().isHidden());
    }

    void tabsFadeFromThePageThatWasShowing()
    {
        TestApplication application;
        application.configure("SMOOTH_TRANSITION_DURATION", endless);
        AnimatedTabWidget tabs;
        for (const QColor color : {Qt::red, Qt::blue, Qt::green})
            tabs.addTab(page(color), color.name());
        QVERIFY(showExposed(tabs));
        TransitionWidget& overlay = tabs.transitionWidget();

        // Clicks the real tab bar, so the old page must be captured on the user's path as well as
        // through setCurrentIndex() below.
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(seenColor(tabs), Qt::red);
        // The overlay covers the page area and leaves the tab bar free.
        QCOMPARE(overlay.geometry().topLeft(), tabs.currentWidget()->mapTo(&tabs, QPoint()));
        QTest::mouseClick(&overlay, Qt::LeftButton);

        tabs.setCurrentIndex(2);
        QCOMPARE(seenColor(tabs), Qt::blue);

        delete tabs.currentWidget();
        QTest::mouseClick(&overlay, Qt::LeftButton);
        tabs.setCurrentIndex(0);
        // Deleting the green page brought blue to the front without a call to setCurrentIndex().
        // The next fade must start from blue, not from the deleted page.
        QCOMPARE(seenColor(tabs), Qt::blue);
    }
};

QTEST_MAIN(TransitionWidgetTest)
#include "TransitionWidgetTest.moc"

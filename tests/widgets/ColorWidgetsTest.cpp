/*
 * Checks color mixing and the widgets that let the user pick a color: a combo box, a menu and a
 * button that reads the screen. The combo box and the menu open a color dialog for a new color,
 * which choosing() answers. An invalid QColor stands for the default color, and in choosing() for
 * a cancelled dialog.
 */
#include "support/gui/ModalAnswer.h"
#include "support/gui/WidgetProbes.h"
#include "widgets/ColorComboBox.h"
#include "widgets/ColorGrabButton.h"
#include "widgets/ColorMenu.h"

#include <QColorDialog>
#include <QScreen>
#include <QSignalSpy>

namespace {

/// Cancels the dialog if @p color is invalid.
ModalAnswer choosing(const QColor& color)
{
    return ModalAnswer::to<QColorDialog>([color](QColorDialog& dialog) {
        dialog.setCurrentColor(color);
        // done() is protected in QColorDialog but public in QDialog. The call is virtual, so the
        // color dialog's own version still runs.
        static_cast<QDialog&>(dialog).done(color.isValid() ? QDialog::Accepted : QDialog::Rejected);
    });
}

QList<QColor> colorsOf(const QSignalSpy& spy)
{
    QList<QColor> colors;
    for (const QVariantList& arguments : spy)
        colors.append(arguments[0].value<QColor>());
    return colors;
}

} // namespace

class ColorWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void mixesColors()
    {
        // The factor is the share of the first color, and fractions are cut off: 255 * 0.5 = 127.5
        // gives 127. In the next line red gets 76.5 and blue 178.5, hence 76 and 178.
        QCOMPARE(mergeColors(Qt::black, Qt::white, 0.5), QColor(127, 127, 127));
        QCOMPARE(mergeColors(Qt::red, Qt::blue, 0.3), QColor(76, 0, 178));
        // An invalid color is not mixed in; the other one comes back as it is.
        QCOMPARE(mergeColors({}, Qt::red), Qt::red);
        QCOMPARE(mergeColors(Qt::red, {}), Qt::red);
        QCOMPARE(alphaColor(Qt::red, 0.5), QColor(255, 0, 0, 127));
    }

    void comboBoxSelectsAndAddsOnce()
    {
        ColorComboBox box;
        box.addColors({Qt::red, Qt::blue});
        box.selectColor(Qt::red);
        // Two fixed entries come first, then the colors, blue before red: 2 + 1 = 3.
        QCOMPARE(box.currentIndex(), 3);

        const QColor translucent(255, 0, 0, 100);
        box.selectColor(translucent);
        // The second call finds the entry that the first one added, so the count is 2 fixed
        // entries and 3 colors. Colors that differ only in alpha are kept apart.
        box.selectColor(translucent);
        QCOMPARE(box.count(), 5);
        QCOMPARE(box.color(), translucent);
        QCOMPARE(box.colors(), (ColorSet{Qt::blue, translucent, Qt::red}));

        box.selectColor({});
        QCOMPARE(box.currentText(), "Default");
        QVERIFY(!box.color().isValid());
    }

    void comboBoxAsksForANewColor()
    {
        ColorComboBox box;
        box.selectColor({});
        QVERIFY(showExposed(box));
        const auto afterChoosing = [&box](const QColor& color) {
            // The answer has to be ready before the key is pressed, as the key opens the dialog.
            // Home goes to the first entry, which asks for a color. Without an answer the result
            // is empty and fits no expected text.
            auto answer = choosing(color);
            QTest::keyClick(&box, Qt::Key_Home);
            return answer.wait() ? box.currentText() : QString();
        };

        QCOMPARE(afterChoosing({}), "Default");
        QCOMPARE(afterChoosing(Qt::green), "#00ff00");
        // Cancelling returns to the color chosen before, not to "Default".
        QCOMPARE(afterChoosing({}), "#00ff00");
        QCOMPARE(afterChoosing(Qt::green), "#00ff00");
        QCOMPARE(box.count(), 3);
    }

    void menuGivesEachColorItsOwnSwatch()
    {
        const QColor translucent(255, 0, 0, 100);
        ColorMenu menu;
        // Red is added twice but gets one entry. The invalid color gets none of its own, as
        // "Default" already stands for it.
        for (const QColor& color : {QColor(Qt::red), translucent, QColor(), QColor(Qt::red)})
            menu.add(color);
        menu.popup({100, 100});
        QCOMPARE(shownEntries(menu), (QStringList{"New", "Default", "", ""}));

        const QImage seen = menu.grab().toImage();
        const QColor pale = seen.pixelColor(menu.actionGeometry(menu.actions()[2]).center());
        // Red with alpha 100 of 255 lets a light background through: over white, green would be
        // 155 and red 255.
        QVERIFY(pale.green() > 0 && pale.green() < pale.red() - 50);
        QCOMPARE(seen.pixelColor(menu.actionGeometry(menu.actions()[3]).center()), Qt::red);
        menu.close();

        const QSignalSpy selected(&menu, &ColorMenu::selected);
        clickEntry(menu, 2);
        clickEntry(menu, 1);
        auto answer = choosing(Qt::blue);
        clickEntry(menu, 0);
        QVERIFY(answer.wait());
        QCOMPARE(colorsOf(selected), (QList<QColor>{translucent, QColor(), Qt::blue}));
        QVERIFY(menu.colors().contains(Qt::blue));
    }

    void pickerReadsTheVeryPixelUnderThePointer()
    {
        // Without a window manager the window stays exactly at (100, 100), so the dot at (150,
        // 150) within it is the screen pixel (250, 250).
        QWidget window(nullptr, Qt::X11BypassWindowManagerHint);
        window.setGeometry(100, 100, 200, 200);
        fillWith(window, Qt::blue);
        QWidget dot(&window);
        dot.setGeometry(150, 150, 1, 1);
        fillWith(dot, Qt::red);
        ColorGrabButton button(&window);
        QVERIFY(showExposed(window));
        // Waits until the red pixel is really on the screen, since the button reads the screen and
        // not the widget.
        QTRY_COMPARE(window.screen()->grabWindow(0).toImage().pixelColor(250, 250), Qt::red);

        const QSignalSpy selected(&button, &ColorGrabButton::colorSelected);
        QTest::mouseClick(&button, Qt::LeftButton);
        QWidget* capture = QWidget::mouseGrabber();
        QVERIFY(capture);
        // The widget that holds the mouse lies elsewhere than the window, so each screen position
        // is mapped to it.
        QTest::mousePress(capture, Qt::LeftButton, {}, capture->mapFromGlobal(QPoint(240, 240)));
        dragTo(*capture, capture->mapFromGlobal(QPoint(249, 249)));
        QTest::mouseRelease(capture, Qt::LeftButton, {}, capture->mapFromGlobal(QPoint(250, 250)));
        // The press reads blue, the drag to (249, 249) is still blue and is not reported again,
        // and the release one pixel further reads red.
        QCOMPARE(colorsOf(selected), (QList<QColor>{Qt::blue, Qt::red}));
        QVERIFY(!QWidget::mouseGrabber() && !QApplication::activeModalWidget());

        QTest::mouseClick(&button, Qt::LeftButton);
        // The right button ends the picking without a color, so the count stays at 2.
        QTest::mouseClick(QWidget::mouseGrabber(), Qt::RightButton);
        QCOMPARE(selected.size(), 2);
        QVERIFY(!QWidget::mouseGrabber());
    }
};

QTEST_MAIN(ColorWidgetsTest)
#include "ColorWidgetsTest.moc"

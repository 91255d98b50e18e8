/*
 * Tests the way from a print helper through the option widget and the preview dialog to the page
 * navigator. A sample helper stands in for a real document and draws numbered sheets whose count
 * depends on the page mode. The preview asks it to print again after a change of mode or
 * orientation, and the navigator must follow the new count. Page numbers start at 1 throughout, so
 * 0 can mean that no page was reported.
 */
#include "dialogs/print/NavigationWidget.h"
#include "dialogs/print/PrintPreviewDialog.h"
#include "dialogs/print/PrinterOptionWidget.h"
#include "support/gui/ModalAnswer.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

/// Prints a document of eight pages.
class SampleHelper : public BasePrintHelper
{
public:
    void print(QPrinter* printer) override
    {
        // The page mode serves as a power of two: the eight pages take 8 sheets for 0, 4 for 1 and
        // 2 for 2.
        const int sheets = 8 >> pageMode();
        // Set before the painter begins, so that the first sheet already has the right
        // orientation.
        printer->setPageOrientation(orientation());
        QPainter painter(printer);
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            // The printer starts with a page, so a new one is needed only between sheets.
            // Otherwise the document would begin with an empty sheet.
            if (sheet > 1)
                printer->newPage();
            painter.drawText(painter.viewport(), Qt::AlignHCenter, QString("Sheet %1").arg(sheet));
        }
        emit pageCountChanged(sheets);
    }
};

// Goes through the menus with real clicks; both indexes count from 0. The menu must be visible
// before its entry can be clicked at the entry's place.
void choose(QMenuBar* bar, int menuIndex, int entryIndex)
{
    QAction* title = bar->actions().at(menuIndex);
    QMenu* menu = title->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().at(entryIndex)).center());
}

} // namespace

class PrintTest : public QObject
{
    Q_OBJECT

private slots:
    void navigatorStaysWithinThePages_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("emitted");
        // One notch of a wheel is 120, so 240 goes two pages back, from 3 to 1, with a single
        // signal.
        QTest::newRow("two notches back") << 3 << 240 << "" << 1;
        // Five notches forward from page 2 stop at the last page, 3.
        QTest::newRow("past the end") << 2 << -600 << "" << 3;
        QTest::newRow("before the start") << 1 << 120 << "" << 0;
        // Anything less than 120 moves nothing.
        QTest::newRow("part of a notch") << 2 << -119 << "" << 0;
        QTest::newRow("typed") << 1 << 0 << "2" << 2;
        QTest::newRow("typed zero") << 2 << 0 << "0" << 0;
        QTest::newRow("typed too much") << 2 << 0 << "4" << 0;
    }

    void navigatorStaysWithinThePages()
    {
        QFETCH(int, start);
        QFETCH(int, wheel);
        QFETCH(QString, typed);
        QFETCH(int, emitted);
        Print::NavigationWidget navigator(nullptr);
        const QSignalSpy spy(&navigator, &Print::NavigationWidget::pageChanged);
        navigator.setPages(3);
        // A count of 0 must leave the three pages in force, as the row "past the end" still ends
        // at 3.
        navigator.setPages(0);
        navigator.setPage(start);

        auto* editor = navigator.findChild<QLineEdit*>();
        QWheelEvent event({}, {}, {}, {0, wheel}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        // Every row runs both the wheel and the typing. The one a row does not test has a delta of
        // 0 or an empty text, and must not add a signal.
        QApplication::sendEvent(editor, &event);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QCOMPARE(spy.size(), emitted ? 1 : 0);
        // With no signal recorded, value() yields an empty list and then an invalid variant, which
        // reads as 0.
        QCOMPARE(spy.value(0).value(0).toInt(), emitted);
    }

    void previewPagesThroughTheDocument()
    {
        SampleHelper helper;
        PrintPreviewDialog dialog(nullptr);
        dialog.setHelper(&helper);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        const auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        const auto* navigator = dialog.findChild<Print::NavigationWidget*>();
        const auto position = [navigator] {
            return navigator->findChild<QLineEdit*>()->text() + navigator->findChild<QLabel*>()->text();
        };
        QToolButton* previous = navigator->findChildren<QToolButton*>().first();
        QToolButton* next = navigator->findChildren<QToolButton*>().last();
        // The preview is filled after the dialog appears, hence the waiting.
        QTRY_COMPARE(position(), "1 of 8");
        QVERIFY(!previous->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(position(), "2 of 8");
        QCOMPARE(preview->currentPage(), 2);

        // Here the movement starts in the preview, by scrolling, and the navigator has to follow;
        // above it was the other way round.
        QTest::keyClick(preview->findChild<QGraphicsView*>()->verticalScrollBar(), Qt::Key_End);
        QCOMPARE(position(), "8 of 8");

        // The third entry of the second menu puts four pages on a sheet, so two sheets remain. The
        // current page 8 no longer exists and is drawn back to 2, the last one.
        choose(dialog.findChild<QMenuBar*>(), 1, 2);
        QCOMPARE(preview->pageCount(), 2);
        QCOMPARE(position(), "2 of 2");
        QVERIFY(!next->isEnabled());

        choose(dialog.findChild<QMenuBar*>(), 0, 1);
        QCOMPARE(preview->orientation(), QPageLayout::Landscape);

        ModalAnswer::click(dialog, "Print ...");
        QCOMPARE(dialog.result(), QDialog::Accepted);
    }

    void optionWidgetShowsAndReachesItsHelper()
    {
        PrinterOptionWidget widget;
        widget.show();
        const auto* previewButton = widget.findChild<QPushButton*>();
        QVERIFY(!previewButton->isEnabled());

        SampleHelper helper;
        helper.setOrientation(QPageLayout::Landscape);
        helper.setPageMode(BasePrintHelper::FourPages);
        widget.setHelper(&helper);
        // The widget takes its settings over from the helper it is given.
        QCOMPARE(widget.orientation(), QPageLayout::Landscape);
        QCOMPARE(widget.pageMode(), BasePrintHelper::FourPages);

        // The widget announces choices by signals. These connections carry them to the helper,
        // whose state decides what the preview shows.
        connect(&widget, &PrinterOptionWidget::orientationChanged, &helper, &BasePrintHelper::setOrientation);
        connect(&widget, &PrinterOptionWidget::pageModeChanged, &helper, &BasePrintHelper::setPageMode);
        ModalAnswer::click(widget, "Portrait");
        ModalAnswer::click(widget, "Two pages per sheet");
        QCOMPARE(helper.orientation(), QPageLayout::Portrait);

        auto answer = ModalAnswer::to<PrintPreviewDialog>([](PrintPreviewDialog& dialog) {
            // Two pages per sheet make 8 >> 1 = 4 sheets. The menu bar is hidden here, since the
            // options were already chosen in the widget.
            QTRY_COMPARE(dialog.findChild<QPrintPreviewWidget*>()->pageCount(), 4);
            QVERIFY(!dialog.findChild<QMenuBar*>()->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keySequence(&dialog, QKeySequence::Close);
        });
        ModalAnswer::click(widget, "Preview");

        widget.setHelper(nullptr);
        QVERIFY(!previewButton->isEnabled());
        // Taking the helper away disables the preview but keeps the last chosen mode.
        QCOMPARE(widget.pageMode(), BasePrintHelper::TwoPages);
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

/*
 * Checks the text widgets: ElidedLabel, which cuts lines that are too wide yet keeps the whole
 * text for tooltip and copying, the minute clock, and a progress bar with a text of its own. The
 * ElidedLabel tests mostly go through NarrowLabel, whose 120 pixels are too few for the long path
 * above. What is cut is the start of a line, so they look for a leading ellipsis and an intact
 * end.
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/BaseProgressBar.h"
#include "widgets/ClockLabel.h"
#include "widgets/ClockTimer.h"
#include "widgets/ElidedLabel.h"

#include <QClipboard>
#include <QTextDocumentFragment>

namespace {

const QString path = "/home/user/projects/quorlend/src/widgets/main";
const QChar ellipsis(0x2026);

/// A label in a window, so that it takes a new width at once.
struct NarrowLabel
{
    explicit NarrowLabel(const QString& text, Qt::TextFormat format = Qt::PlainText)
    {
        label.setTextFormat(format);
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        label.setText(text);
        label.resize(120, 60);
        QVERIFY(showExposed(window));
    }

    // Positions count characters as displayed. Releasing the button is what makes the label
    // publish its selection, which is then read from the mouse selection, not from the ordinary
    // clipboard.
    QString copy(int start, qsizetype length)
    {
        label.setSelection(start, static_cast<int>(length));
        QTest::mouseRelease(&label, Qt::LeftButton);
        return QGuiApplication::clipboard()->text(QClipboard::Selection);
    }

    QWidget window;
    ElidedLabel label{&window};
};

} // namespace

class LabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void elidesOnlyTheLinesThatDoNotFit()
    {
        const QString text = "short\n" + path;
        NarrowLabel narrow(text);
        ElidedLabel& label = narrow.label;
        QVERIFY(label.text().startsWith("short\n" + QString(ellipsis)));
        QVERIFY(label.text().endsWith("/main"));
        QCOMPARE(label.toolTip(), text);

        // The size hint must be that of the whole text, not of the shortened one, or the label
        // could never grow back. With nothing hidden the tooltip goes away.
        label.resize(label.sizeHint());
        QCOMPARE(label.text(), text);
        QCOMPARE(label.toolTip(), "");

        // The size stays the same, so the label has to elide again on a font change alone.
        label.setFont(QFont(label.font().family(), 40));
        QVERIFY(label.text().contains(ellipsis));
    }

    void emptyTextClears()
    {
        NarrowLabel narrow(path);
        narrow.label.setText("");
        QCOMPARE(narrow.label.text() + narrow.label.toolTip(), "");
    }

    void markupInANameIsNoMarkup()
    {
        const QString name = "<a href='x'>two  blanks & " + path + "</a>";
        const ElidedLabel fresh;
        QCOMPARE(fresh.textFormat(), Qt::PlainText);

        const NarrowLabel narrow(name);
        QVERIFY(narrow.label.text().startsWith(ellipsis));
        // The tooltip is read as HTML, so the name must be escaped in it. The double blank and the
        // ampersand show whether it survives unchanged.
        QCOMPARE(QTextDocumentFragment::fromHtml(narrow.label.toolTip()).toPlainText(), name);
    }

    void linkKeepsItsTags()
    {
        NarrowLabel narrow("<a href='x'>" + path + "</a>", Qt::RichText);
        QVERIFY(narrow.label.text().startsWith("<a href='x'>" + QString(ellipsis)));
        QVERIFY(narrow.label.text().endsWith("/main</a>"));
        // The tags take no place in the selection, so their length is taken off. Selecting all
        // that is shown must yield the full path without the ellipsis.
        QCOMPARE(narrow.copy(0, narrow.label.text().size() - QString("<a href='x'></a>").size()), path);
    }

    void selectionIsCopiedWithWhatIsHidden()
    {
        NarrowLabel narrow(path + "\n" + path + "2");
        const QString shown = narrow.label.text();
        const int firstLength = static_cast<int>(shown.indexOf('\n'));
        QCOMPARE(narrow.copy(0, firstLength), path);
        // The last four characters do not touch the ellipsis, so nothing hidden is added.
        QCOMPARE(narrow.copy(firstLength - 4, 4), "main");
        // The line break takes one position: the second line starts at firstLength + 1 and is one
        // shorter than the rest.
        QCOMPARE(narrow.copy(firstLength + 1, shown.size() - firstLength - 1), path + "2");
    }

    void clockTicksOnTheMinute()
    {
        const QDate day(2024, 3, 5);
        // Seconds left in the minute: 60 - 42 = 18. On the full minute the answer is 60, because 0
        // would make the clock tick again at once.
        QCOMPARE(ClockTimer::interval({day, {10, 15, 42}}), 18);
        QCOMPARE(ClockTimer::interval({day, {10, 15, 0}}), 60);

        ClockLabel clock;
        QVERIFY(clock.text().contains(QRegularExpression(R"(^\w{3} \d\d \d\d:\d\d$)")));

        // Bring the next tick forward.
        clock.clear();
        clock.findChild<ClockTimer*>()->findChild<QTimer*>()->start(0);
        QTRY_VERIFY(!clock.text().isEmpty());
        // start(0) also set the interval to 0, so a second or more proves that the tick set a new
        // one.
        QVERIFY(clock.findChild<ClockTimer*>()->findChild<QTimer*>()->interval() >= 1000);
    }

    void progressBarPaintsItsOwnTextUntilReset()
    {
        BaseProgressBar bar;
        bar.setValue(40);
        const QImage percentage = bar.grab().toImage();
        bar.setText("Reading");
        QVERIFY(bar.grab().toImage() != percentage);

        bar.reset();
        // reset() leaves a QProgressBar without a value, and so without a percentage to show,
        // until one is set again.
        bar.setValue(40);
        QCOMPARE(bar.text(), "40%");
    }
};

QTEST_MAIN(LabelsTest)
#include "LabelsTest.moc"

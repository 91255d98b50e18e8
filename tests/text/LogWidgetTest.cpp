/*
 * Checks a log view that packs several lines into one paragraph but has to look, select, copy and
 * search like an editor with a paragraph for each line. Text is appended as formatted pieces.
 * While the log is hidden a part of it waits in a backlog, which is worked off in the event loop
 * once the log is shown, so many checks wait for their result. The helpers turn line numbers into
 * document positions, because paragraph numbers are of no use here. Other tests cover following
 * the end, dropping old lines, and the cost of appending.
 */
#include "ShownEditor.h"
#include "support/TestApplication.h"
#include "text/LogWidget.h"
#include "text/editor/BoxSelection.h"
#include "text/editor/TextLines.h"

#include <QMimeData>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <ctime>

namespace {

// The format changes with each line, so neighbouring lines cannot be merged into one run of equal
// format.
void appendLines(LogWidget& log, int count)
{
    for (int line = 0; line < count; ++line)
        log.append("cvs status: Examining a/directory\n", line % 2 ? Format::Italic : Format::Default);
}

/// "line 0" to "line 19", each with its line break: the log keeps them in three paragraphs.
QString numberedLines(int count = 20)
{
    QString lines;
    for (int line = 0; line < count; ++line)
        lines += QString("line %1\n").arg(line);
    return lines;
}

// The line has to exist, since its span is read without a test. The empty line after the last
// break counts as one.
QTextCursor lineCursor(const QTextEdit& editor, int line)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(TextLines(*editor.document()).span(line).value().start);
    return cursor;
}

QString lineText(const QTextEdit& editor, int line)
{
    const TextSpan span = TextLines(*editor.document()).span(line).value();
    QTextCursor cursor(editor.document());
    cursor.setPosition(span.start);
    // The end of a span lies before the line break, so the text comes without it.
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

/// The middle of a part of @p bar, as its style draws it.
QPoint centreOf(QScrollBar& bar, QStyle::SubControl part)
{
    // The bar's own method for filling in this option is protected, so the fields that the style
    // needs are copied by hand. A missing range, value or page step would put the slider, and with
    // it the troughs, in the wrong place.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    // Styles read the direction from this state flag as well as from the orientation.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

} // namespace

class LogWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void stylesEachPieceAndFiltersByLevel()
    {
        LogWidget log;
        // The cursor stands at the end, so this is the format of the last character appended.
        const auto lastFormat = [&log] { return log.textCursor().charFormat(); };
        // The tag has to appear as plain characters, as the full text further down shows.
        log.append("<b>a", Format::Bold | Format::Strike, Qt::red);
        QCOMPARE(lastFormat().fontWeight(), QFont::Bold);
        QVERIFY(lastFormat().fontStrikeOut() && !lastFormat().fontItalic());
        QCOMPARE(lastFormat().foreground().color(), Qt::red);
        log.append("b");
        // A piece without a format must not inherit the bold of the one before it.
        QVERIFY(!lastFormat().hasProperty(QTextFormat::FontWeight));
        QCOMPARE(lastFormat().foreground().color(), log.palette().color(QPalette::Text));

        // Level 1 is above the verbosity at this point, so the piece is dropped for good: raising
        // the verbosity afterwards does not bring it back.
        log.append("hidden", {}, {}, 1);
        log.setVerbosity(1);
        log.append("c", {}, {}, 1);
        QCOMPARE(log.toPlainText(), "<b>abc");
        QVERIFY(!log.document()->isUndoAvailable());

        QGuiApplication::clipboard()->setText("kept");
        log.clear();
        QCOMPARE(log.toPlainText(), "");
        // Clearing the log must not go through the clipboard.
        QCOMPARE(clipboardText(), "kept");
    }

    void followsTheEndUnlessScrolledAway()
    {
        ShownEditor<LogWidget> log;
        QScrollBar* bar = log.verticalScrollBar();
        // Moving the position while the slider is down triggers a slider action, as a user's drag
        // does. A plain setValue() would not.
        const auto dragSliderTo = [bar](int value) {
            bar->setSliderDown(true);
            bar->setSliderPosition(value);
            bar->setSliderDown(false);
        };
        appendLines(log, 100);
        QVERIFY(bar->value() > 0 && log.isCursorVisible() && log.textCursor().atEnd());

        log.selectAll();
        const QString selected = log.selected();
        dragSliderTo(20);
        appendLines(log, 10);
        // Neither the scroll position nor the selection may change when text arrives while the
        // user reads further up.
        QCOMPARE(bar->value(), 20);
        QCOMPARE(log.selected(), selected);

        // Dragging the slider back to the bottom starts the following again.
        dragSliderTo(bar->maximum());
        appendLines(log, 10);
        QVERIFY(log.isCursorVisible() && log.textCursor().atEnd());

        // A key that goes nowhere is no reason to stop following.
        log.press(Qt::Key_Down);
        appendLines(log, 10);
        QVERIFY(log.isCursorVisible() && log.textCursor().atEnd());

        log.press(Qt::Key_PageUp);
        log.press(Qt::Key_PageUp);
        // Read after both page moves, so that the check does not depend on the height of a page.
        const int away = bar->value();
        appendLines(log, 10);
        QCOMPARE(bar->value(), away);
    }

    void aClickOnTheScrollBarStopsTheFollowing_data()
    {
        QTest::addColumn<QStyle::SubControl>("away");
        QTest::addColumn<QStyle::SubControl>("back");
        // The "Sub" parts move up, away from the end, and the "Add" parts move down, back to it.
        QTest::newRow("arrows") << QStyle::SC_ScrollBarSubLine << QStyle::SC_ScrollBarAddLine;
        QTest::newRow("trough") << QStyle::SC_ScrollBarSubPage << QStyle::SC_ScrollBarAddPage;
    }

    void aClickOnTheScrollBarStopsTheFollowing()
    {
        QFETCH(QStyle::SubControl, away);
        QFETCH(QStyle::SubControl, back);
        ShownEditor<LogWidget> log;
        QScrollBar& bar = *log.verticalScrollBar();
        appendLines(log, 100);
        const int end = bar.value();

        QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, away));
        const int value = bar.value();
        QCOMPARE_LT(value, end);
        appendLines(log, 10);
        QCOMPARE(bar.value(), value);

        // One click moves by a step or a page, so it is repeated until the bottom is reached. The
        // limit of 100 keeps a bar that does not move from looping forever.
        for (int click = 0; click < 100 && bar.value() < bar.maximum(); ++click)
            QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, back));
        appendLines(log, 10);
        // The log has grown since, so following it means a larger value than the first end.
        QCOMPARE_GT(bar.value(), end);
        QVERIFY(log.isCursorVisible() && log.textCursor().atEnd());
    }

    void catchesUpInOrderWithWhatCameWhileHidden()
    {
        LogWidget log;
        // Some of these lines may still be waiting when the log is cleared. None of them may turn
        // up among the new ones.
        appendLines(log, 2000);
        log.clear();

        QString expected;
        for (int line = 0; line < 5000; ++line) {
            const QString text = QString("Up-to-date - file%1\n").arg(line);
            log.append(text, line == 4000 ? Format::Italic : Format::Default);
            expected += text;
        }
        // Shows that the hidden log put off most of the 5000 lines, as otherwise the test would
        // not reach the backlog.
        QCOMPARE_LT(log.lineCount(), 2000);

        log.show();
        // Appended while the backlog is still waiting, so it must queue up behind it and not
        // overtake it.
        log.append("The end");
        QTRY_COMPARE_WITH_TIMEOUT(log.toPlainText(), expected + "The end", 60'000);
        QTRY_VERIFY(log.isCursorVisible() && log.textCursor().atEnd());
        for (const int line : {3999, 4000, 4001}) {
            QTextCursor cursor = lineCursor(log, line);
            // A cursor reports the format of the character before it. At the start of a line that
            // would be the previous line's break, so it moves on by one.
            cursor.movePosition(QTextCursor::NextCharacter);
            QCOMPARE(cursor.charFormat().fontItalic(), line == 4000);
        }
    }

    void aLongPieceWaitsWhileHidden()
    {
        LogWidget log;
        log.append("First\n");
        const QString lines = QString("revision: 1.2 date: today author: somebody\n").repeated(3000);
        log.append(lines);
        // Two lines are "First" and the empty one after its break; the 3000 lines of the second
        // piece are still waiting.
        QCOMPARE(log.lineCount(), 2);

        log.show();
        QTRY_COMPARE(log.toPlainText(), "First\n" + lines);
    }

    void keepsTheLastLinesOnly_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden, in the backlog") << false;
    }

    void keepsTheLastLinesOnly()
    {
        QFETCH(bool, shown);
        LogWidget log;
        if (shown)
            activate(log);
        // These older lines have to be gone completely in the end.
        appendLines(log, 2000);
        const int count = LogWidget::maximumLineCount;
        QString lines;
        // One piece fills the log to its limit by itself. The ten single lines after it then go
        // past the limit one by one.
        for (int line = 0; line < count; ++line)
            lines += QString("line %1\n").arg(line);
        log.append(lines);
        for (int line = count; line < count + 10; ++line)
            log.append(QString("line %1\n").arg(line), line % 3 ? Format::Default : Format::Bold);
        if (!shown)
            activate(log);

        // The last line is the empty one after the last line break.
        QTRY_VERIFY(log.toPlainText().endsWith(QString("line %1\n").arg(count + 9)));
        const int kept = log.lineCount() - 1;
        QCOMPARE(lineText(log, kept - 1), QString("line %1").arg(count + 9));
        QCOMPARE_LE(kept, count);
        // More than the surplus may be dropped at a time, but at least half of the limit has to
        // remain.
        QCOMPARE_GE(kept, count / 2);
        const int first = count + 10 - kept;
        QCOMPARE(lineText(log, 0), QString("line %1").arg(first));
        QVERIFY(log.toPlainText().startsWith(QString("line %1\n").arg(first)));
        // Two of the lines appended singly, which are bold where the number is divisible by three.
        // Their index in the log is the number less the first one kept.
        for (const int line : {count + 7, count + 8}) {
            QTextCursor cursor = lineCursor(log, line - first);
            cursor.movePosition(QTextCursor::NextCharacter);
            QCOMPARE(cursor.charFormat().fontWeight(), line % 3 ? QFont::Normal : QFont::Bold);
        }
    }

    void looksLikeAnEditorWithAParagraphForEachLine_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<int>("selected");
        QTest::newRow("line numbers") << false << false << 0;
        QTest::newRow("line numbers, highlight") << false << true << 0;
        QTest::newRow("wrapped lines, highlight") << true << true << 0;
        QTest::newRow("a selection of lines") << false << false << 6;
        QTest::newRow("a selection of wrapped lines") << true << false << 6;
    }

    /// The log keeps its lines several to a paragraph, which the user never sees.
    void looksLikeAnEditorWithAParagraphForEachLine()
    {
        QFETCH(bool, wrap);
        QFETCH(bool, highlight);
        QFETCH(int, selected);
        TestApplication application;
        application.configure("SHOW_LINE_NUMBERS", true);
        application.configure("HIGHLIGHT_PARAGRAPH", highlight);
        QString text = numberedLines();
        if (wrap)
            text.replace("line 1", QString("a long line that wraps ").repeated(4) + "1");
        ShownEditor<LogWidget> log;
        log.append(text);
        ShownEditor<> editor(text);
        editor.setReadOnly(true);
        for (TextEditor* shown : std::initializer_list<TextEditor*>{&log, &editor}) {
            shown->wrapModeAction()->setChecked(wrap);
            QTextCursor cursor = lineCursor(*shown, 10 - selected);
            cursor.setPosition(lineCursor(*shown, 10).position() + 2, QTextCursor::KeepAnchor);
            shown->setTextCursor(cursor);
            shown->verticalScrollBar()->setValue(30);
        }
        // The 21 lines share fewer than five paragraphs. If each had its own, the comparison of
        // the pictures would prove nothing.
        QCOMPARE_LT(log.document()->blockCount(), 5);
        // The highlight comes once the cursor has rested.
        const auto isHighlighted = [](ShownEditor<>& shown) {
            const QImage image = shown.viewport()->grab().toImage();
            const QPoint point(shown.viewport()->width() - 5, shown.at(10, 0).y());
            return image.pixelColor(point * image.devicePixelRatio()) !=
                   shown.palette().color(QPalette::Base);
        };
        QTRY_COMPARE(isHighlighted(editor), highlight);
        // Compares the whole widgets, line numbers and scroll bars included. It is retried because
        // the log's own highlight may come a little later than the editor's.
        QTRY_COMPARE(log.grab().toImage(), editor.grab().toImage());
    }

    void selectsLinesByTheirNumbers_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("selected");
        QTest::newRow("first") << 0 << "line 0";
        QTest::newRow("last of a paragraph") << 7 << "line 7";
        QTest::newRow("first of the next") << 8 << "line 8";
        QTest::newRow("within a paragraph") << 10 << "line 10";
        QTest::newRow("last") << 19 << "line 19";
        QTest::newRow("empty, after the last break") << 20 << "";
        QTest::newRow("past the end") << 30 << "";
    }

    void selectsLinesByTheirNumbers()
    {
        QFETCH(int, line);
        QFETCH(QString, selected);
        ShownEditor<LogWidget> log;
        log.append(numberedLines());
        // Starts away from the end, so that a cursor at the end is the work of selectLine().
        log.moveCursor(QTextCursor::Start);
        log.selectLine(line);
        QCOMPARE(log.selected(), selected);
        QCOMPARE(log.textCursor().atEnd(), line >= 20);
        QCOMPARE(log.lineCount(), 21);
    }

    void clicksSelectAWordOrALineOfTheirOwn()
    {
        ShownEditor<LogWidget> log;
        log.append(numberedLines());
        const auto click = [&log](int line, int column, int times) {
            for (int time = 0; time < times; ++time)
                QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, log.at(line, column));
            return log.selected();
        };
        QCOMPARE(click(9, 6, 2), "9");
        // A triple click takes the line and its break, and not the whole paragraph.
        QCOMPARE(click(10, 1, 3), "line 10\n");
        QCOMPARE(click(15, 1, 3), "line 15\n");
        QCOMPARE(clipboardText(QClipboard::Selection), "line 15\n");
    }

    void copiesAndFindsLinesWithLineFeeds()
    {
        ShownEditor<LogWidget> log;
        log.append(numberedLines());
        ShownEditor<> editor(numberedLines());
        // What a rich text reader gets has a paragraph for each line, as from an editor.
        const auto copy = [](TextEditor& from) {
            QTextCursor cursor = lineCursor(from, 6);
            cursor.setPosition(lineCursor(from, 10).position(), QTextCursor::KeepAnchor);
            from.setTextCursor(cursor);
            from.copy();
            const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
            // Plain text, the number of paragraphs in the HTML, and the Markdown, so that one
            // comparison with the editor covers all three formats.
            return std::tuple(data.text(), data.html().count("<p "), data.data("text/markdown"));
        };
        const auto copied = copy(log);
        QCOMPARE(std::get<QString>(copied), "line 6\nline 7\nline 8\nline 9\n");
        QCOMPARE(copied, copy(editor));

        log.moveCursor(QTextCursor::Start);
        log.find(TextSelection("^line 1$", {}, TextSelection::REGEXP));
        QCOMPARE(log.selected(), "line 1");
        log.find(TextSelection("9\nline 1", {}, TextSelection::REGEXP));
        QCOMPARE(log.selected(), "9\nline 1");
        log.find(TextSelection("line 13"));
        QCOMPARE(log.textCursor().selectionStart(), lineCursor(log, 13).position());
    }

    void boxRowsAreLines()
    {
        ShownEditor<LogWidget> log;
        log.append(numberedLines());
        log.drawBox(log.at(6, 5), log.at(10, 7));
        // Columns 5 to 7 hold the numbers. One digit is padded with a blank to the box's width of
        // two.
        QCOMPARE(log.boxSelection().toString(), "6 \n7 \n8 \n9 \n10");
        QTest::keySequence(&log, QKeySequence::Copy);
        QCOMPARE(clipboardText(), "6 \n7 \n8 \n9 \n10");
    }

    void lineBreaksOfEveryKindCount()
    {
        ShownEditor<LogWidget> log;
        log.append("a\r\nb\rc");
        log.append(QString("d") + QChar::LineSeparator + "e" + QChar::ParagraphSeparator + "f\n");
        QCOMPARE(log.lineCount(), 6);
        // "\r\n" is one break and a lone "\r" is another. "d" continues the open line "c", the two
        // separators end "cd" and "e", and the empty line after "f" is the sixth.
        QCOMPARE(log.toPlainText(), "a\nb\ncd\ne\nf\n");
        log.selectLine(4);
        QCOMPARE(log.selected(), "f");
    }

    void noKeyChangesIt()
    {
        ShownEditor<LogWidget> log;
        log.append("first line\nsecond line\n");
        QGuiApplication::clipboard()->setText("pasted");
        for (const bool withBox : {false, true}) {
            for (const char* name : {"A", "Tab", "Return", "Backspace", "Del", "Shift+Del", "Shift+Ins",
                                     "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+K", "Ctrl+U", "Ctrl+D", "Ctrl+T"}) {
                // Each key starts from the same state, whatever the one before it did to the box,
                // the cursor or the selection.
                log.clearBoxSelection();
                QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, log.at(2, 0));
                if (withBox)
                    log.drawBox(log.at(0, 1), log.at(1, 4));
                else
                    log.select(0, 5);
                QTest::keySequence(&log, QKeySequence(name));
                QVERIFY2(log.toPlainText() == "first line\nsecond line\n", name);
            }
        }
    }

    void keepsItsWrapModeInItsOwnOption()
    {
        TestApplication application;
        LogWidget first;
        first.setOptionName("LOG");
        // Naming the log is enough to register its option.
        QVERIFY(OptionStore::get().contains("LOG_WRAP"));
        first.wrapModeAction()->trigger();

        LogWidget second;
        second.setOptionName("LOG");
        application.configure("WRAP_TEXT", false);
        // The second log takes up what the first one stored, and the general wrap option does not
        // override it.
        QCOMPARE(second.lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void appendingCostsTheSameInALongLog_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden") << false;
        QTest::newRow("shown") << true;
    }

    void appendingCostsTheSameInALongLog()
    {
        QFETCH(bool, shown);
        TestApplication application;
        application.configure("SHOW_LINE_NUMBERS", true);
        LogWidget log;
        if (shown)
            activate(log);

        // Processor time, which other programs do not lengthen.
        const auto cost = [&log] {
            // Measures 500 lines in 20 batches. The events are processed after each batch so that
            // layout and painting count too.
            const std::clock_t start = std::clock();
            for (int batch = 0; batch < 20; ++batch) {
                appendLines(log, 25);
                QCoreApplication::processEvents();
            }
            return std::clock() - start;
        };
        const std::clock_t early = cost();
        log.append(QString("cvs status: Examining a/directory\n").repeated(40000));
        // This round is not compared, because it may still include work on the huge piece appended
        // just before.
        cost();
        // The factor leaves room for ordinary variation, while a cost that grew with the length of
        // the log would go well beyond it.
        QCOMPARE_LT(cost(), 4 * early);
    }
};

QTEST_MAIN(LogWidgetTest)
#include "LogWidgetTest.moc"

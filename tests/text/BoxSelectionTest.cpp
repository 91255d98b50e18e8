/*
 * Draws boxes with a mouse drag in an editor that is shown on the screen, then sends keys,
 * commands, clicks and drops to it and compares text, cursor and box state with exact expected
 * values. The helpers below build the events that Qt Test does not offer ready-made, above all the
 * two kinds of drop. Rows and columns count from zero, and a box covers the columns from its left
 * edge up to, but not including, its right edge. Several tests end with one undo, which has to
 * take back what was done to all the rows at once.
 */
#include "ShownEditor.h"
#include "text/editor/BoxSelection.h"

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

namespace {

// The lines have 6, 3, 1 and 6 characters, so they start at positions 0, 7, 11 and 13, and the
// text ends at 19. The short ones matter: a box at columns 2 to 4 runs past the end of "ghi" and
// "j".
const QString sample = "abcdef\nghi\nj\nklmnop";

/// Draws the box that holds "cd", "i", nothing and "mn".
void drawSampleBox(ShownEditor<>& editor)
{
    // The drag ends at column 4 of the last line, which leaves the cursor at 13 + 4 = 17.
    editor.drawBox(editor.at(0, 2), editor.at(3, 4));
}

/// Drops @p data as another program would.
void dropInto(TextEditor& editor, QPoint point, const QMimeData& data)
{
    // QApplication hands a drop on to the widget that accepted the enter event, so the enter has
    // to come first.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(editor.viewport(), &drop);
}

/// Drags within @p editor, through the window system's own drag and drop.
void dragWithin(TextEditor& editor, QPoint from, QPoint to)
{
    // The press goes to the native window, not to the viewport, and so the viewport's offset is
    // added to each point. This works while the editor is a top-level window, as another widget
    // has no window handle of its own by default.
    QWindow* window = editor.windowHandle();
    const QPoint offset = editor.viewport()->pos();
    QTest::mousePress(window, Qt::LeftButton, {}, from + offset);

    // The drag runs an event loop of its own, inside the move that starts it.
    QTimer::singleShot(0, &editor, [=] {
        // Runs once the drag's own event loop is turning. Two moves precede the release, and the
        // second ends exactly on the target.
        QTest::mouseMove(window, to + offset + QPoint(1, 0));
        QTest::mouseMove(window, to + offset);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to + offset);
    });
    // Twice the start distance is surely enough for the move to count as a drag. The timer has to
    // be set before this move is sent, because sending it returns when the drag is over.
    const QPoint away = from + QPoint(2 * QApplication::startDragDistance(), 0);
    QMouseEvent move(QEvent::MouseMove, away, editor.viewport()->mapToGlobal(away), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(editor.viewport(), &move);
}

} // namespace

class BoxSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void cutsExactlyWhatIsDrawnFarFromTheOrigin()
    {
        // Each line is 70 dots, a marker such as "<50>" and 6 dots, so the marker fills columns 70
        // to 74 and the line number can be read from the cut text.
        QStringList lines;
        for (int line = 0; line < 60; ++line)
            lines.append(QString(70, '.') + QString("<%1>").arg(line, 2) + QString(6, '.'));
        ShownEditor editor(lines.join('\n'));
        editor.selectLine(55);
        // Drawn from the bottom right to the top left, which has to give the same rows and columns
        // as the usual direction.
        editor.drawBox(editor.at(52, 74), editor.at(50, 70));

        // The box's rectangle is in document coordinates and the points of the editor are in
        // viewport coordinates, so the scroll offset is subtracted before they are compared, with
        // one pixel of tolerance.
        const QPoint scrolled(editor.horizontalScrollBar()->value(), editor.verticalScrollBar()->value());
        const QRect drawn = editor.boxSelection().rect().translated(-scrolled);
        QCOMPARE_LE(qAbs(drawn.left() - editor.at(50, 70).x()), 1);
        QCOMPARE_LE(qAbs(drawn.right() - editor.at(50, 74).x()), 1);
        QCOMPARE_LE(qAbs(drawn.center().y() - editor.at(51, 0).y()), 1);
        QCOMPARE(clipboardText(QClipboard::Selection), "<50>\n<51>\n<52>");

        editor.press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboardText(), "<50>\n<51>\n<52>");
        QCOMPARE(editor.toPlainText(), lines.join('\n').remove(QRegularExpression("<5[012]>")));
        editor.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), lines.join('\n'));
    }

    void keysActOnEveryRow_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("boxStays");
        QTest::addColumn<int>("cursor");
        const auto row = [](const char* key, const QString& result, bool boxStays, int cursor) {
            QTest::newRow(key) << QKeySequence(key) << result << boxStays << cursor;
        };
        // What is inserted forms a block of equal width: "x" goes to the first row and one blank
        // to each of the others. "j" is first padded to column 2. The cursor ends behind the last
        // row's part: 6 + 4 + 4 + 3 = 17.
        row("X", "abxef\ngh \nj  \nkl op", false, 17);
        row("Tab", "ab  ef\ngh  \nj   \nkl  op", false, 21);
        row("Del", "abef\ngh\nj\nklop", false, 12);
        // The clipboard's longest line, "333", sets the width to three, so "1" becomes "1  " and
        // "22" becomes "22 ".
        row("Ctrl+V", "ab1  ef\ngh22 \nj 333\nkl4  op", false, 25);
        row("Ctrl+U", "abCDef\nghI\nj\nklMNop", true, 15);
        // Deletes the line of the cursor together with the break before it, and not the box; 12 is
        // the new end of the text.
        row("Ctrl+K", "abcdef\nghi\nj", false, 12);
        // The cursor goes from 17 to 16, and moving it ends the box. Esc and Return change neither
        // the text nor the cursor.
        row("Left", sample, false, 16);
        row("Esc", sample, true, 17);
        row("Return", sample, true, 17);
    }

    void keysActOnEveryRow()
    {
        QFETCH(QKeySequence, key);
        ShownEditor editor(sample);
        QGuiApplication::clipboard()->setText("1\n22\n333\n4");
        drawSampleBox(editor);
        editor.press(key[0].key(), key[0].keyboardModifiers());
        QTEST(editor.toPlainText(), "result");
        QTEST(editor.boxSelection().hasRows(), "boxStays");
        QTEST(editor.textCursor().position(), "cursor");
        // For a key that edits, one undo must restore all four rows. For the others there is
        // nothing to undo, and the text stays as it is.
        editor.undo();
        QCOMPARE(editor.toPlainText(), sample);
    }

    void surplusLinesBecomeNewLines()
    {
        ShownEditor editor("ab\ncd");
        // The extra 100 pixels carry the drag below the last line, although the text has just two
        // lines for the three that are pasted.
        editor.drawBox(editor.at(0, 1), editor.at(1, 2) + QPoint(0, 100));
        QGuiApplication::clipboard()->setText("1\r\n\t\n3");
        editor.paste();
        // "\r\n" counts as one break and the tab becomes two blanks, so the block is two columns
        // wide. The third line has no row to go to, so a line is added and padded with one blank
        // up to column 1.
        QCOMPARE(editor.toPlainText(), "a1 \nc  \n 3 ");
        QVERIFY(editor.textCursor().atEnd());
        editor.undo();
        QCOMPARE(editor.toPlainText(), "ab\ncd");
    }

    void rowsAreTheLinesOnScreen()
    {
        // The window is too narrow for two of the words side by side, so the single paragraph
        // takes three rows once it wraps.
        ShownEditor editor("aaaaaaaaaaaa bbbbbbbbbbbb cccccccccccc", {150, 200});
        editor.wrapModeAction()->setChecked(true);
        editor.drawBox(editor.at(0, 1), editor.at(0, 3) + QPoint(0, 100));
        QCOMPARE(editor.boxSelection().toString(), "aa\nbb\ncc");
    }

    void commandsChooseBetweenBoxAndText()
    {
        ShownEditor editor("aaaa\naaaa");
        editor.drawBox(editor.at(0, 1), editor.at(1, 3));
        // Columns 1 to 3 of both lines hold four of the eight letters, and the outer ones have to
        // stay.
        QCOMPARE(editor.replaceInSelection(TextSelection("a", "xy"), false), 4);
        QCOMPARE(editor.toPlainText(), "axyxya\naxyxya");
        QCOMPARE(editor.boxSelection().state(), BoxSelection::Empty);
        editor.undo();
        QCOMPARE(editor.toPlainText(), "aaaa\naaaa");
        editor.redo();

        editor.drawBox(editor.at(0, 2), editor.at(1, 3));
        // Clearing empties the whole text even while a box is drawn.
        editor.clear();
        QCOMPARE(editor.toPlainText(), "");
    }

    void needsAFixedPitchAndEndsWithAClick()
    {
        ShownEditor editor(sample);
        drawSampleBox(editor);
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.at(1, 3));
        QCOMPARE(editor.boxSelection().state(), BoxSelection::Empty);

        // Columns line up in a fixed-pitch font alone, so the same drag draws no box in a
        // proportional one.
        editor.setFont(QFont("sans-serif"));
        drawSampleBox(editor);
        QCOMPARE(editor.boxSelection().state(), BoxSelection::Empty);
    }

    void growsWhileTheMouseRestsOutside()
    {
        ShownEditor editor(QString("ab\n").repeated(40));
        const QPoint below(editor.at(0, 1).x(), editor.height() + 40);
        QTest::mousePress(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, editor.at(0, 0));
        QTest::mouseMove(editor.viewport(), below);
        // No further mouse event arrives, so the editor has to scroll and extend the box by itself
        // until it reaches the end.
        QTRY_VERIFY_WITH_TIMEOUT(editor.textCursor().atEnd(), 30000);
        QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, below);
        // Forty line breaks make 41 lines, and the empty last one is a row too.
        QCOMPARE(editor.boxSelection().cursorList().size(), 41);
    }

    void aCloneShowsTheBoxButDoesNotEditIt()
    {
        ShownEditor editor(sample);
        ShownEditor clone;
        clone.synchronize(&editor);
        drawSampleBox(editor);
        QCOMPARE(clone.boxSelection().rect(), editor.boxSelection().rect());
        clone.press(Qt::Key_Tab);
        // The blanks went in at column 4 of the last line, where the drag had left the cursor, and
        // the other rows are untouched. The key acted as plain typing, not on the box.
        QCOMPARE(editor.toPlainText(), "abcdef\nghi\nj\nklmn  op");
        editor.press(Qt::Key_Left);
        QCOMPARE(clone.boxSelection().state(), BoxSelection::Empty);

        // The rows follow what is typed in the clone.
        editor.drawBox(editor.at(0, 1), editor.at(3, 3));
        clone.press(Qt::Key_Home, Qt::ControlModifier);
        clone.press(Qt::Key_X);
        editor.press(Qt::Key_Delete);
        // The "x" typed at the start shifts the first row by one. Delete still removes "bc" there,
        // which shows that the row is tied to its characters and not to a fixed column.
        QCOMPARE(editor.toPlainText(), "xadef\ng\nj\nkn  op");
    }

    void dropsFromElsewhere()
    {
        ShownEditor source("aλb\ncжd");
        source.drawBox(source.at(0, 1), source.at(1, 2));
        source.copy();
        // The data belongs to the clipboard, so the clipboard's contents must not be replaced
        // while this reference is in use.
        const QMimeData& box = *QGuiApplication::clipboard()->mimeData();
        QVERIFY(box.hasFormat("text/boxSelection"));

        ShownEditor editor("12\n34");
        editor.setReadOnly(true);
        dropInto(editor, editor.at(1, 2), box);
        editor.setReadOnly(false);
        dropInto(editor, editor.at(1, 2), box);
        // One copy arrived, so the drop on the read-only editor did nothing. The second row had no
        // line to go to and got a new one, padded to column 2.
        QCOMPARE(editor.toPlainText(), "12\n34λ\n  ж");

        QMimeData text;
        text.setText("x\ny");
        editor.drawBox(editor.at(0, 0), editor.at(1, 2));
        dropInto(editor, editor.at(0, 1), text);
        // Plain text dropped inside a box replaces the box row by row: "12" becomes "x" and "34"
        // becomes "y".
        QCOMPARE(editor.toPlainText(), "x\nyλ\n  ж");

        // Positions 2 to 4 hold "yλ", which the drop on that selection replaces with both lines.
        editor.select(2, 4);
        dropInto(editor, editor.at(1, 1), text);
        QCOMPARE(editor.toPlainText(), "x\nx\ny\n  ж");
    }

    void draggingMovesABoxOrASelection()
    {
        const QString text = "..AB......\n..CD......";
        ShownEditor editor(text);
        editor.drawBox(editor.at(0, 2), editor.at(1, 4));
        // The target lies within the box itself, so the text must stay unchanged.
        dragWithin(editor, editor.at(1, 3), editor.at(0, 3));
        QCOMPARE(editor.toPlainText(), text);
        dragWithin(editor, editor.at(0, 3), editor.at(0, 8));
        // The box's left edge goes to column 8 as counted before the move. Taking out two columns
        // on the left of it makes that column 6.
        QCOMPARE(editor.toPlainText(), "......AB..\n......CD..");
        editor.undo();
        QCOMPARE(editor.toPlainText(), text);

        // The second line starts at 11, so this selects "CD", which then goes to the end of the
        // first line as ordinary text.
        editor.select(13, 15);
        dragWithin(editor, editor.at(1, 3), editor.at(0, 10));
        QCOMPARE(editor.toPlainText(), "..AB......CD\n........");
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(BoxSelectionTest)
#include "BoxSelectionTest.moc"

/*
 * Drives a text editor on screen through keys, clicks and direct calls, and compares its text,
 * clipboard, modes and pixels with what a user should find. The helpers at the top read what can
 * only be seen: the open context menu, the colour behind a line and the numbers in the margin.
 * Tests that set or check options create a TestApplication before the editor, so that it also
 * outlives the editor. The clipboard is shared by the tests, so each one that reads it fills it
 * first.
 */
#include "ShownEditor.h"
#include "support/TestApplication.h"
#include "text/editor/TextEditorMarginWidget.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Gives the entries in one list, with "|" for a separator, so that a test can compare the whole
// menu as a string. The menu has to be open when sendEvent() returns, as it is then picked up as
// the active popup.
QStringList contextMenuOf(TextEditor& editor)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, editor.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor.viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // A hidden action has no valid place in the menu and is left out.
        if (menu->actionGeometry(action).isValid())
            entries.append(action->isSeparator() ? "|" : action->text());
    }
    // A menu left open would still be the active popup when a test asks for the next one.
    menu->close();
    return entries;
}

QColor backgroundOf(ShownEditor<>& editor, int line)
{
    // One pixel is read near the right edge, where the short texts of the tests do not reach. The
    // image counts in device pixels, so with a ratio of 2 the point at x = 400 is found at 800.
    const QImage image = editor.viewport()->grab().toImage();
    return image.pixelColor(QPoint(editor.viewport()->width() - 5, editor.at(line, 0).y()) *
                            image.devicePixelRatio());
}

/// The rows on screen, counted from the top, beside which the margin shows a number.
QList<int> numberedRows(ShownEditor<>& editor)
{
    QWidget* margin = editor.findChild<TextEditorMarginWidget*>();
    const QImage image = margin->grab().toImage();
    QList<int> rows;
    QTextCursor cursor = editor.cursorForPosition({0, 5});
    // The top row is taken without a move. After that, Down goes one row on screen, not one
    // paragraph, so wrapped rows count too, and the loop ends when the cursor can go no further.
    for (int row = 0; row == 0 || cursor.movePosition(QTextCursor::Down); ++row) {
        const int y = editor.cursorRect(cursor).center().y();
        for (int x = 0; x < image.width() - 2 && !rows.contains(row); ++x) {
            // A pixel darker than 180 counts as part of a number. The first one ends the scan, so
            // a row is listed once.
            if (image.pixelColor(x, y).lightness() < 180)
                rows.append(row);
        }
    }
    return rows;
}

} // namespace

class TextEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void tabReachesTheNextStop_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("emulated");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("result");
        // In "x\nabcdef" the letter a has position 2, so position 6 is column 4, a stop already,
        // and gets four spaces. Position 3 is column 1 and gets three. The selection from 7 back
        // to 4 first loses "cde" and then needs two spaces from column 2.
        QTest::newRow("at a stop") << 4 << true << 6 << 6 << "x\nabcd    ef";
        QTest::newRow("between stops") << 4 << true << 3 << 3 << "x\na   bcdef";
        QTest::newRow("over a selection") << 4 << true << 7 << 4 << "x\nab  f";
        QTest::newRow("real tab") << 4 << false << 3 << 3 << "x\na\tbcdef";
        QTest::newRow("size below 1") << 0 << true << 3 << 3 << "x\na bcdef";
    }

    void tabReachesTheNextStop()
    {
        QFETCH(int, size);
        QFETCH(bool, emulated);
        QFETCH(int, anchor);
        QFETCH(int, position);
        TestApplication application;
        ShownEditor editor("x\nabcdef");
        // The options change after the editor was made, so it has to take up new values while it
        // is open.
        application.configure("TAB_SIZE", size);
        application.configure("TAB_EMULATION", emulated);
        editor.select(anchor, position);
        editor.press(Qt::Key_Tab);
        QTEST(editor.toPlainText(), "result");
    }

    void repeatedClicksSelectMoreAndMore()
    {
        ShownEditor editor("one..two three\nfour");
        const auto click = [&editor](int column) {
            QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.at(0, column));
            return editor.selected();
        };
        // The clicks at one place go from the cursor to the word, the line with its break and the
        // whole text, and the fifth starts over.
        for (const char* expected : {"", "two", "one..two three\n", "one..two three\nfour", ""})
            QCOMPARE(click(6), expected);
        // A click elsewhere starts a new count, so the first of each pair selects nothing. Column
        // 30 lies beyond the 14 characters of the line, where the second click takes the last
        // word.
        QCOMPARE(click(3) + click(3), "..");
        QCOMPARE(click(30) + click(30), "three");
    }

    void removedLinesGatherOnTheClipboard()
    {
        ShownEditor editor("a\nb\nc\nd");
        editor.removeLine();
        editor.removeLine();
        editor.press(Qt::Key_Down);
        QCOMPARE(clipboardText(), "a\nb\n");
        // The arrow has ended the run, so this removal replaces what was gathered. The last line
        // has no break after it and takes the one before it along.
        editor.press(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), "c");
        QCOMPARE(clipboardText(), "\nd");

        // What was copied in the meantime is pasted, not the removed lines.
        QGuiApplication::clipboard()->setText(" copied since");
        editor.press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), "c copied since");
    }

    void aRunOfRemovalsEndsAtAKeyThatTypesOrMoves_data()
    {
        // k is Ctrl+K, pressing and releasing Control each time.
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<QString>("gathered");
        QTest::newRow("Control pressed anew") << "kkk"
                                              << "a\nb\nc\n";
        QTest::newRow("modifiers alone between") << "ksak"
                                                 << "a\nb\n";
        // After the first removal the cursor is on b, and the arrow takes it to c. Removing c
        // starts a new run, which drops "a\n" from the clipboard.
        QTest::newRow("an arrow between") << "kdk"
                                          << "c\n";
        QTest::newRow("typing between") << "kxk"
                                        << "xb\n";
        QTest::newRow("a click between") << "kmk"
                                         << "c\n";
    }

    void aRunOfRemovalsEndsAtAKeyThatTypesOrMoves()
    {
        QFETCH(QString, gestures);
        ShownEditor editor("a\nb\nc\nd");
        for (const QChar gesture : gestures) {
            switch (gesture.unicode()) {
            case u'k':
                editor.press(Qt::Key_K, Qt::ControlModifier);
                break;
            case u's':
                editor.press(Qt::Key_Shift);
                break;
            case u'a':
                editor.press(Qt::Key_Alt);
                break;
            case u'd':
                editor.press(Qt::Key_Down);
                break;
            case u'x':
                editor.press(Qt::Key_X);
                break;
            case u'm':
                QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.at(1, 0));
                break;
            }
        }
        QTEST(clipboardText(), "gathered");
    }

    void changesCaseAndClearsUndoably()
    {
        ShownEditor editor("ab\nCD");
        // Positions 1 to 4 hold "b\nC", so a selection across lines changes and the letters around
        // it do not.
        editor.select(1, 4);
        editor.press(Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), "aB\nCD");
        editor.selectAll();
        editor.press(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        // Clearing also puts the text on the clipboard, and a single undo brings it back.
        editor.clear();
        QCOMPARE(editor.toPlainText(), "");
        QCOMPARE(clipboardText(), "ab\ncd");
        editor.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), "ab\ncd");
    }

    void formatsNoTrailingSpace()
    {
        ShownEditor editor("ab  c");
        QTextCharFormat italic;
        italic.setFontItalic(true);
        editor.select(0, 4);
        editor.mergeCurrentCharFormat(italic);
        // A fragment ends where the format changes. Had the two selected spaces become italic as
        // well, this one would be "ab  ".
        QCOMPARE(editor.document()->begin().begin().fragment().text(), "ab");
    }

    void reportsItsModes()
    {
        TestApplication application;
        ShownEditor editor("abc");
        const QSignalSpy changes(&editor, &TextEditor::modifiersChanged);
        editor.press(Qt::Key_Insert);
        editor.press(Qt::Key_X);
        QGuiApplication::clipboard()->setText("pasted");
        // Overwriting applies to typed keys only: x replaces a, while the pasted text goes in
        // before b. Shift+Insert must not switch the mode either, or three changes would be
        // counted below.
        editor.press(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(editor.toPlainText(), "xpastedbc");

        editor.press(Qt::Key_F10);
        QCOMPARE(editor.modifiers(), TextEditor::MODIFIER_INSERT | TextEditor::MODIFIER_WRAP);
        QCOMPARE(changes.count(), 2);

        TextEditor independent;
        // This editor keeps its own wrapping, while the other one follows the option.
        independent.setWrapFromOptions(false);
        independent.wrapModeAction()->setChecked(true);
        application.configure("WRAP_TEXT", false);
        QCOMPARE(editor.lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(independent.lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void readOnlyOffersAndDoesNoEdit()
    {
        ShownEditor editor;
        QTest::keyClicks(&editor, "text");
        editor.selectAll();
        editor.copy();
        editor.setReadOnly(true);
        // Typing has set the flag, and it must be clear once the editor is read-only.
        QVERIFY(!editor.document()->isModified());
        QCOMPARE(contextMenuOf(editor).join(' '), "Show Line Numbers Wrap Text | Copy Clear | Select All | "
                                                  "Find... Find Again Find Selection | Goto Line Number...");

        // The methods are called directly, as a disabled menu entry would not stop a call from
        // elsewhere.
        for (const auto edit : {&TextEditor::undo, &TextEditor::cut, &TextEditor::paste, &TextEditor::clear,
                                &TextEditor::upperCase, &TextEditor::removeLine})
            (editor.*edit)();
        editor.replace(TextSelection("text", "x"));
        QCOMPARE(editor.replaceInWindow(TextSelection("t", "x")), 0);
        QCOMPARE(editor.toPlainText(), "text");

        editor.setReadOnly(false);
        QVERIFY(contextMenuOf(editor).join(' ').contains("Undo | Cut Copy Paste"));
    }

    void numbersStayWithTheirParagraphs()
    {
        TestApplication application;
        ShownEditor editor("one\n" + QString(30, 'x') + "\nthree", {250, 300});
        QCOMPARE(editor.viewport()->x(), editor.frameWidth());
        editor.press(Qt::Key_F11);
        QVERIFY(OptionStore::get().get<bool>("SHOW_LINE_NUMBERS"));
        // Each paragraph takes one row as long as nothing wraps.
        QCOMPARE(numberedRows(editor), QList({0, 1, 2}));

        editor.press(Qt::Key_F10);
        // The 30 letters now fill rows 1 and 2, which moves "three" to row 3. The row that
        // continues a paragraph has no number.
        QCOMPARE(numberedRows(editor), QList({0, 1, 3}));
        // The cursor is still at the start, so "one" grows to 33 letters and takes two rows. In
        // the larger font below, both long paragraphs take three, hence 0, 3 and 6.
        QTest::keyClicks(&editor, QString(30, 'y'));
        QCOMPARE(numberedRows(editor), QList({0, 2, 4}));
        editor.setFont(fixedFont(24));
        QCOMPARE(numberedRows(editor), QList({0, 3, 6}));

        const int oneDigit = editor.viewport()->x();
        // Nine breaks make ten paragraphs, and a number of two digits needs a wider margin.
        editor.setPlainText(QString(9, '\n'));
        QCOMPARE_GT(editor.viewport()->x(), oneDigit);
    }

    void highlightFollowsTheCursorAndMixesWithBackgrounds()
    {
        TestApplication application;
        ShownEditor editor("a\nb\nc");
        QPalette palette = editor.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::AlternateBase, QColor(200, 200, 0));
        editor.setPalette(palette);
        editor.setBackground(editor.document()->lastBlock(), QColor(0, 100, 200));

        editor.press(Qt::Key_Down);
        QTRY_COMPARE(backgroundOf(editor, 1), QColor(200, 200, 0));
        editor.press(Qt::Key_Down);
        QCOMPARE(backgroundOf(editor, 1), Qt::white);
        // The highlight and the background of the paragraph are averaged: (200, 200, 0) and (0,
        // 100, 200) give (100, 150, 100).
        QTRY_COMPARE(backgroundOf(editor, 2), QColor(100, 150, 100));

        editor.press(Qt::Key_F12);
        QCOMPARE(backgroundOf(editor, 2), QColor(0, 100, 200));
        QVERIFY(!OptionStore::get().get<bool>("HIGHLIGHT_PARAGRAPH"));
        editor.clearAllBackgrounds();
        QCOMPARE(backgroundOf(editor, 2), Qt::white);
    }

    void restingPointerHides()
    {
        TestApplication application;
        // With no delay the pointer hides as soon as events are processed, so the test need not
        // wait long. Right after a click it is still visible.
        application.configure("AUTOHIDE_CURSOR_DELAY", 0);
        ShownEditor editor;
        const auto click = [&editor] { QTest::mouseClick(editor.viewport(), Qt::LeftButton); };
        const auto pointer = [&editor] { return editor.viewport()->cursor().shape(); };
        click();
        QTRY_COMPARE(pointer(), Qt::BlankCursor);
        click();
        QCOMPARE(pointer(), Qt::IBeamCursor);
        QTRY_COMPARE(pointer(), Qt::BlankCursor);
        application.configure("AUTOHIDE_CURSOR", false);
        QCOMPARE(pointer(), Qt::IBeamCursor);
    }

    void clonesFollowEachOther()
    {
        ShownEditor first(QString("line\n").repeated(100));
        ShownEditor second;
        // The document that the second editor had before must be deleted when it takes over that
        // of the first.
        const QPointer abandoned = second.document();
        second.synchronize(&first);
        QVERIFY(!abandoned);

        QTest::keyClicks(&first, "new ");
        QVERIFY(second.toPlainText().startsWith("new line"));
        second.undo();
        QVERIFY(first.toPlainText().startsWith("line"));
        second.redo();
        QVERIFY(first.toPlainText().startsWith("new line"));

        first.selectLine(90);
        QCOMPARE(second.selected(), "line");
        QCOMPARE(second.verticalScrollBar()->value(), 0);
        second.tabEmulationAction()->toggle();
        second.wrapModeAction()->toggle();
        QVERIFY(!first.hasTabEmulation());
        QCOMPARE(first.lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void documentLivesAsLongAsAnyClone()
    {
        auto first = std::make_unique<TextEditor>();
        auto second = std::make_unique<TextEditor>();
        auto third = std::make_unique<TextEditor>();
        first->setPlainText("shared");
        second->synchronize(first.get());
        third->synchronize(first.get());
        first->selectAll();
        const QPointer document = first->document();

        // The editor that made the document goes first, yet the text and the selection remain for
        // the others. An editor left alone no longer counts as synchronized, and the document goes
        // with the last one.
        first.reset();
        QVERIFY(second->isSynchronized() && third->isSynchronized());
        second.reset();
        QVERIFY(!third->isSynchronized());
        QCOMPARE(third->textCursor().selectedText(), "shared");
        third.reset();
        QVERIFY(!document);
    }
};

QTEST_MAIN(TextEditorTest)
#include "TextEditorTest.moc"

/*
 * Types into the find, replace and line dialogs of a shown editor and checks where its cursor
 * goes, what gets replaced and which reports appear. The dialogs are opened with the editor's own
 * shortcuts or built alone, and modal reports are answered by helpers that are set up beforehand.
 * The search history, the last search and the selection clipboard are shared between editors, so
 * two of them are reset before each test. Positions are character offsets in the whole text, with
 * a line break counting as one.
 */
#include "ShownEditor.h"
#include "framework/InformationDialog.h"
#include "support/gui/ModalAnswer.h"
#include "text/BaseReplaceDialog.h"
#include "text/SelectLineDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QSignalSpy>

namespace {

// Finds the first descendant whose text is exactly the given one, or null. This also serves to
// show that a label is absent.
template <typename Widget>
Widget* labelled(const QWidget& window, const QString& text)
{
    const auto widgets = window.findChildren<Widget*>();
    const auto found = std::ranges::find(widgets, text, &Widget::text);
    return found == widgets.end() ? nullptr : *found;
}

template <typename Dialog>
Dialog& openWith(ShownEditor<>& editor, Qt::Key key)
{
    editor.press(key, Qt::ControlModifier);
    // The dialog is expected to exist as a child of the editor as soon as the key has been
    // handled; the pointer is not tested.
    Dialog& dialog = *editor.findChild<Dialog*>();
    activate(dialog);
    return dialog;
}

bool hasProgressDialog()
{
    // Hidden windows are in this list too, so a progress dialog that was merely closed would still
    // be found.
    return std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](QWidget* window) { return qobject_cast<QProgressDialog*>(window); });
}

} // namespace

class FindAndReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. Otherwise text selected or searched for in one
    // test could be proposed in the next.
    void init()
    {
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        TextEditor::lastSelection() = TextSelection();
    }

    void findsAsYouTypeAndWrapsAround()
    {
        // "cart" is at 0 and 13, and a lone "car" at 5.
        ShownEditor editor("cart car\ncat cart");
        editor.select(3, 3);
        auto& dialog = openWith<BaseFindDialog>(editor, Qt::Key_F);

        QTest::keyClicks(dialog.editor(), "car");
        // The search starts from the cursor at 3, so it passes the match at 0 and takes the one at
        // 5.
        QCOMPARE(editor.textCursor().selectionStart(), 5);
        QTest::keyClicks(dialog.editor(), "t");
        // The "car" at 5 is not followed by a "t", so the longer text moves on to 13.
        QCOMPARE(editor.textCursor().selectionStart(), 13);
        QTest::keyClicks(dialog.editor(), "x");
        QVERIFY(labelled<QLabel>(dialog, "Not found"));
        QTest::keyClick(dialog.editor(), Qt::Key_Backspace);
        QVERIFY(!labelled<QLabel>(dialog, "Not found"));

        QTest::keyClick(dialog.editor(), Qt::Key_Return);
        // Return looks for the next match after 13, finds none, and goes on from the start.
        QCOMPARE(editor.textCursor().selectionStart(), 0);
        QCOMPARE(clipboardText(QClipboard::Selection), "cart");
        QTest::keyClick(dialog.editor(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
    }

    void findAgainLeavesTheMatchOfASearchAsYouType()
    {
        ShownEditor editor("ab ab ab");
        // The matches are at 0, 3 and 6, and this search stops at the first. Finding again has to
        // leave it, not report it a second time.
        editor.find(TextSelection("ab", {}, TextSelection::NO_INCREMENT));
        editor.press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(editor.textCursor().selectionStart(), 3);
        editor.press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(editor.textCursor().selectionStart(), 6);
        editor.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.textCursor().selectionStart(), 3);
    }

    void historyIsSharedSortedAndQuiet()
    {
        BaseFindDialog first;
        for (const char* text : {"zz2", "zz1", "zz2"}) {
            first.editor()->setEditText(text);
            QTest::keyClick(first.editor(), Qt::Key_Return);
        }
        // The text entered twice is kept once.
        QCOMPARE(first.editor()->count(), 2);

        BaseFindDialog second;
        const QSignalSpy searches(&second, &BaseFindDialog::find);
        second.synchronize();
        // Positions are compared with each other and not with fixed numbers, as the shared history
        // may hold other entries too. The order is sorted, although "zz2" was entered first.
        QCOMPARE(second.editor()->findText("zz2"), second.editor()->findText("zz1") + 1);
        QCOMPARE(searches.count(), 0);

        // A very long proposal is cut to 1024 characters.
        second.propose(QString(2000, 'x'));
        QCOMPARE(second.text().size(), 1024);
    }

    void returnSearchesOnceWhileCompletionsAreOffered()
    {
        BaseFindDialog dialog;
        // Puts a longer text within reach of the completion, so that typing "needle" opens the
        // popup.
        dialog.setText("needles");
        activate(dialog);
        QTest::keyClicks(dialog.editor(), "needle");
        QTRY_VERIFY(QApplication::activePopupWidget());

        const QSignalSpy searches(&dialog, &BaseFindDialog::find);
        // The key goes to the popup, which holds the keyboard while it is open. It has to start
        // one search, for what was typed and not for the "needles" on offer.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QCOMPARE(searches.count(), 1);
        QCOMPARE(searches.first().first().value<TextSelection>(), TextSelection("needle"));
    }

    void optionsDependOnEachOther()
    {
        BaseFindDialog dialog;
        const QSignalSpy searches(&dialog, &BaseFindDialog::find);
        QVERIFY(!labelled<QPushButton>(dialog, "Find")->isEnabled());
        labelled<QCheckBox>(dialog, "Entire word")->click();
        labelled<QCheckBox>(dialog, "Regular expresion")->click();
        // An unfinished expression enables the button but must not start a search as you type.
        QTest::keyClicks(dialog.editor(), "(");
        QVERIFY(labelled<QPushButton>(dialog, "Find")->isEnabled());
        QCOMPARE(searches.count(), 0);
        // "Entire word" was clicked before, yet its flag is missing while the expression option is
        // on, and case sensitivity has come with it.
        QCOMPARE(dialog.selection(false).flags(), TextSelection::REGEXP | TextSelection::CASE_SENSITIVE);

        // Once disabled from outside, the option must stay so when the expression option is
        // switched off again.
        dialog.enableEntireWord(false);
        labelled<QCheckBox>(dialog, "Regular expresion")->click();
        QVERIFY(!labelled<QCheckBox>(dialog, "Entire word")->isEnabled());
    }

    void replacesInTheSelectionThenOneThenAll()
    {
        ShownEditor editor("q q q q q q");
        // Covers the second and third "q", which the dialog then proposes as its text.
        editor.select(2, 5);
        auto& dialog = openWith<BaseReplaceDialog>(editor, Qt::Key_R);
        QCOMPARE(dialog.text(), "q q");
        QTest::keyClicks(dialog.editor(), "q");
        QTest::keyClicks(dialog.replaceEditor(), "xy");

        // The answer has to be ready before the click. An empty string means that no report came,
        // which equals none of the expected texts.
        const auto replaceIn = [&dialog](const QString& where) {
            auto report = ModalAnswer::clicking<InformationDialog>("Close");
            ModalAnswer::click(dialog, where);
            return report.wait() ? report.text().trimmed() : QString();
        };
        QCOMPARE(replaceIn("Selection"), "2 replacements performed");
        QCOMPARE(editor.toPlainText(), "q xy xy q q q");

        // The first click only goes to a match.
        ModalAnswer::click(dialog, "Replace");
        ModalAnswer::click(dialog, "Replace");
        QCOMPARE(editor.toPlainText(), "q xy xy xy q q");

        // Three "q" are left, one before the cursor and two after it, so the whole text is covered
        // whatever the cursor's place.
        QCOMPARE(replaceIn("Window"), "3 replacements performed");
        QCOMPARE(editor.toPlainText(), "xy xy xy xy xy xy");
        QCOMPARE(replaceIn("Window"), "String not found.");
        QCOMPARE(replaceIn("Selection"), "String not found.");
        QVERIFY(!hasProgressDialog());
    }

    void replacingBackwardSkipsTheReplacement()
    {
        ShownEditor editor("a a");
        editor.select(2, 3);
        editor.replace(TextSelection("a", "aa", TextSelection::BACKWARD));
        // Going backward from the inserted "aa", the next match is the "a" at 0, and not one of
        // the two that were just put in.
        QCOMPARE(editor.toPlainText(), "a aa");
        QCOMPARE(editor.textCursor().selectionStart(), 0);
    }

    void reportsAnInvalidExpression()
    {
        ShownEditor editor("a(");
        const QSignalSpy ends(&editor, &TextEditor::idle);
        // Two messages follow one another, the complaint and then the report, so two answers are
        // prepared.
        auto complaint = ModalAnswer::clicking<InformationDialog>("Close");
        auto report = ModalAnswer::clicking<InformationDialog>("Close");
        QCOMPARE(editor.replaceInWindow(TextSelection("a(", "b", TextSelection::REGEXP)), 0);
        QVERIFY(complaint.text().contains("Invalid regular expression. Find canceled"));
        QVERIFY(report.wait());
        // A search that fails has to signal its end once, just like one that succeeds.
        QCOMPARE(ends.count(), 1);
        QVERIFY(!hasProgressDialog());
    }

    void goesToALineWhileItIsTyped()
    {
        ShownEditor editor("one\ntwo\nthree");
        const auto& dialog = openWith<SelectLineDialog>(editor, Qt::Key_L);
        QTest::keyClicks(dialog.editor(), "-x2");
        QCOMPARE(editor.selected(), "two");
        QTest::keyClick(dialog.editor(), Qt::Key_Backspace);
        // With the field empty again, the line found last stays selected.
        QCOMPARE(editor.selected(), "two");
        QTest::keyClicks(dialog.editor(), "99");
        // A number past the last line puts the cursor at the end and selects nothing.
        QVERIFY(editor.textCursor().atEnd() && !editor.textCursor().hasSelection());
    }
};

QTEST_MAIN(FindAndReplaceTest)
#include "FindAndReplaceTest.moc"

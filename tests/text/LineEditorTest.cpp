/*
 * Exercises the single-line editor, the editable combo box built on it, and the fades that the
 * animated editors show when their text changes. Keys and clicks go to widgets that are active,
 * since shortcuts and focus depend on it. The fade test changes an application option through a
 * test application object, which has to exist before the widgets that it affects.
 */
#include "ShownEditor.h"
#include "support/TestApplication.h"
#include "text/AnimatedLineEditor.h"
#include "text/AnimatedTextEditor.h"
#include "text/CustomComboBox.h"
#include "widgets/TransitionWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QSignalSpy>

/// The line editor, the combo box that edits in one, and the fades of the animated editors.
class LineEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void clearButtonShowsOnlyWhenItIsOfUse()
    {
        LineEditor editor;
        activate(editor);
        QVERIFY(!editor.hasVisibleClearButton());
        // Longer than the field, so the text would run beneath the button if the right margin did
        // not keep at least the button's width free.
        QTest::keyClicks(&editor, QString(100, 'x'));
        auto* button = editor.findChild<QAbstractButton*>();
        QCOMPARE_GE(editor.textMargins().right(), button->width());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(editor.text(), "");

        editor.setReadOnly(true);
        editor.setText("a");
        QVERIFY(!editor.hasVisibleClearButton());
        editor.setReadOnly(false);
        QVERIFY(editor.hasVisibleClearButton());
        editor.setHasClearButton(false);
        editor.setText("b");
        QVERIFY(!editor.hasVisibleClearButton());
        // With the button switched off, the space reserved for it is given back as well.
        QCOMPARE(editor.textMargins(), QMargins());
    }

    void caseKeysChangeOnlyAnEditableSelection()
    {
        LineEditor editor;
        editor.setText("abC d");
        activate(editor);
        editor.deselect();
        QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(editor.text(), "abC d");
        editor.setSelection(0, 3);
        QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(editor.text(), "ABC d");
        // The clipboard receives the text as it was before the change.
        QCOMPARE(clipboardText(), "abC");
        editor.setSelection(0, 1);
        // With Shift the selection becomes lower case, and here just the first letter is selected.
        QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.text(), "aBC d");

        editor.selectAll();
        editor.setReadOnly(true);
        // Triggering the actions directly bypasses the keys, so a read-only editor has to be
        // protected in the actions too.
        for (QAction* action : editor.actions())
            action->trigger();
        QCOMPARE(editor.text(), "aBC d");
    }

    void caseKeysReachTheFieldOfAComboBox()
    {
        CustomComboBox box;
        box.setEditable(true);
        box.setEditText("aB");
        activate(box);
        box.lineEdit()->selectAll();
        // The key is sent to the box and not to its line edit, so this checks that the box passes
        // it on.
        QTest::keyClick(&box, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box.currentText(), "ab");
    }

    void modifiedIsMeasuredAgainstTheSavedText()
    {
        LineEditor editor;
        const QSignalSpy changes(&editor, &LineEditor::modificationChanged);
        QTest::keyClicks(&editor, "abc");
        // Makes "abc" the saved text, against which later edits are compared.
        editor.setModified(false);
        QTest::keyClicks(&editor, "d");
        QVERIFY(editor.isModified());
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QVERIFY(!editor.isModified());
        // The signals are: modified by "a", saved, modified by "d", and back to the saved text by
        // Backspace. The letters "b" and "c" change no state and add none.
        QCOMPARE(changes.count(), 4);
    }

    void comboBoxCompletesOnlyWhenAsked()
    {
        CustomComboBox box;
        box.addItem("/tmp/Foo");
        // A combo box drops its line edit when it stops being editable, so the animated one has to
        // be installed again the second time.
        for (const bool editable : {true, false, true})
            box.setEditable(editable);
        QVERIFY(qobject_cast<AnimatedLineEditor*>(box.lineEdit()));
        box.clearEditText();
        QTest::keyClicks(&box, "/tmp/foo");
        QTest::keyClick(&box, Qt::Key_Return);
        // Qt's own completion of a combo box ignores case and could turn this into "/tmp/Foo"; the
        // typed spelling has to win.
        QCOMPARE(box.currentText(), "/tmp/foo");

        box.setAutoCompletion(true, Qt::CaseSensitive);
        box.completer()->setCompletionPrefix("/tmp/F");
        QCOMPARE(box.completer()->completionCount(), 1);
    }

    void changesFadeUnlessSwitchedOff_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void changesFadeUnlessSwitchedOff()
    {
        QFETCH(bool, enabled);
        TestApplication application;
        application.configure("SMOOTH_TRANSITION_ENABLED", enabled);

        AnimatedLineEditor line;
        activate(line);
        line.setText("new");
        // Checked directly after the change, while the fade, if there is one, is still running.
        QCOMPARE(line.transitionWidget()->isVisible(), enabled);

        AnimatedTextEditor text;
        activate(text);
        text.setHtml("<b>new</b>");
        QCOMPARE(text.transitionWidget()->isVisible(), enabled);

        CustomComboBox box;
        box.setEditable(true);
        box.addItems({"old", "new"});
        activate(box);
        // Stands in for a press on the second entry of the list, without opening the popup.
        emit box.view()->pressed(box.model()->index(1, 0));
        QCOMPARE(box.findChild<TransitionWidget*>()->isVisible(), enabled);

        QTRY_VERIFY(!line.transitionWidget()->isVisible() && !text.transitionWidget()->isVisible());
        // Both editors hold "new" once the fades are over, whichever way the option is set.
        QCOMPARE(line.text() + text.toPlainText(), "newnew");
    }
};

QTEST_MAIN(LineEditorTest)
#include "LineEditorTest.moc"

#include "ShownEditor.h"
#include "framework/InformationDialog.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"
#include "text/AnimatedTextEditor.h"
#include "text/BrowsedLineEditor.h"
#include "text/ColorDisplay.h"
#include "text/CustomComboBox.h"
#include "text/TextDetails.h"
#include "text/UserSelectionFrame.h"
#include "widgets/FileDialog.h"
#include "widgets/TransitionWidget.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

/// The line editor, and the small widgets that are made of the editors.
class LineEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void clearButtonShowsOnlyWhenItIsOfUse()
    {
        LineEditor editor;
        activate(editor);
        QVERIFY(!editor.hasVisibleClearButton());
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
        QCOMPARE(clipboardText(), "abC");
        editor.setSelection(0, 1);
        QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.text(), "aBC d");

        editor.selectAll();
        editor.setReadOnly(true);
        for (QAction* action : editor.actions())
            action->trigger();
        QCOMPARE(editor.text(), "aBC d");
    }

    void modifiedIsMeasuredAgainstTheSavedText()
    {
        LineEditor editor;
        const QSignalSpy changes(&editor, &LineEditor::modificationChanged);
        QTest::keyClicks(&editor, "abc");
        editor.setModified(false);
        QTest::keyClicks(&editor, "d");
        QVERIFY(editor.isModified());
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QVERIFY(!editor.isModified());
        QCOMPARE(changes.count(), 4);
    }

    void comboBoxCompletesOnlyWhenAsked()
    {
        CustomComboBox box;
        box.addItem("/tmp/Foo");
        for (const bool editable : {true, false, true})
            box.setEditable(editable);
        QVERIFY(qobject_cast<AnimatedLineEditor*>(box.lineEdit()));
        box.clearEditText();
        QTest::keyClicks(&box, "/tmp/foo");
        QTest::keyClick(&box, Qt::Key_Return);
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
        QCOMPARE(line.transitionWidget()->isVisible(), enabled);

        AnimatedTextEditor text;
        activate(text);
        text.setHtml("<b>new</b>");
        QCOMPARE(text.transitionWidget()->isVisible(), enabled);

        QTRY_VERIFY(!line.transitionWidget()->isVisible() && !text.transitionWidget()->isVisible());
        QCOMPARE(line.text() + text.toPlainText(), "newnew");
    }

    void browsingFillsTheEditorUnlessCancelled()
    {
        const QTemporaryDir folder;
        FileDialog::workingDirectory() = File(folder.path());
        BrowsedLineEditor browsed;
        browsed.setAcceptMode(QFileDialog::AcceptSave);

        auto cancel = ModalAnswer::clicking<QFileDialog>("Cancel");
        browsed.findChild<QToolButton*>()->click();
        QVERIFY(cancel.wait());
        QCOMPARE(browsed.editor()->text(), "");

        auto choose = ModalAnswer::to<QFileDialog>([](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText("new.txt");
            ModalAnswer::click(dialog, "Save");
        });
        browsed.findChild<QToolButton*>()->click();
        QVERIFY(choose.wait());
        QCOMPARE(browsed.editor()->text(), folder.filePath("new.txt"));
    }

    void colorDisplayStaysReadableAndRejectsNonsense()
    {
        ColorDisplay display;
        const auto shown = [&display](QPalette::ColorRole role) {
            return display.editor()->palette().color(role);
        };
        display.setColor(QColor(175, 0, 0));
        QCOMPARE(shown(QPalette::Text), Qt::black);

        display.editor()->setText("navy");
        QTest::keyClick(display.editor(), Qt::Key_Return);
        QCOMPARE(display.editor()->text(), "#000080");
        QCOMPARE(shown(QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(shown(QPalette::Text), Qt::white);

        auto complaint = ModalAnswer::clicking<InformationDialog>("Close");
        display.editor()->setText("plaid");
        QTest::keyClick(display.editor(), Qt::Key_Return);
        QVERIFY(complaint.wait());
        QVERIFY(complaint.text().contains("Invalid color: plaid"));
        QVERIFY(!display.color().isValid());
    }

    void typedUserIsAnnouncedOnceAndSurvivesUpdates()
    {
        UserSelectionFrame frame;
        const QSignalSpy announced(&frame, &UserSelectionFrame::userChanged);
        QTest::keyClicks(frame.editor(), " ann");
        frame.updateUsers({"bob", "cy"});
        QCOMPARE(frame.users(), QStringList({"ann", "bob", "cy"}));
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first(), "ann");

        frame.updateUsers({"bob", "ann", "cy"});
        QCOMPARE(frame.users(), QStringList({"bob", "ann", "cy"}));
        QTest::keyClick(frame.editor(), Qt::Key_Down);
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced.last().first(), "cy");
    }

    void detailsAreShownLiterally()
    {
        InformationDialog dialog(nullptr, "message");
        setDetails(dialog, {});
        QVERIFY(!dialog.findChild<TextEditor*>());
        setDetails(dialog, "<b>name</b>");
        const auto* details = dialog.findChild<TextEditor*>();
        QCOMPARE(details->toPlainText(), "<b>name</b>");
        QVERIFY(details->isReadOnly() && details->lineWrapMode() == QTextEdit::WidgetWidth);
    }
};

QTEST_MAIN(LineEditorTest)
#include "LineEditorTest.moc"

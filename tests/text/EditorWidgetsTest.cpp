/*
 * Operates a browse field, a color field, a user field and the details of a message box as a user
 * would, and checks what they show and announce. Modal dialogs are answered by a helper that is
 * set up before the step that opens the dialog, and waited for afterwards. The first test also
 * sets the file dialog's working directory, which is shared state.
 */
#include "framework/InformationDialog.h"
#include "support/gui/ModalAnswer.h"
#include "text/BrowsedLineEditor.h"
#include "text/ColorDisplay.h"
#include "text/CustomComboBox.h"
#include "text/TextDetails.h"
#include "text/TextEditor.h"
#include "text/UserSelectionFrame.h"
#include "widgets/FileDialog.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

/// The small widgets that are made of the editors.
class EditorWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void browsingFillsTheEditorUnlessCancelled()
    {
        const QTemporaryDir folder;
        // The bare name typed below is resolved against this directory.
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
        // Dark red still gets black text, while navy further down is dark enough for white.
        display.setColor(QColor(175, 0, 0));
        QCOMPARE(shown(QPalette::Text), Qt::black);

        display.editor()->setText("navy");
        QTest::keyClick(display.editor(), Qt::Key_Return);
        // The name is replaced with its hexadecimal form: 0x80 is the 128 of the blue part.
        QCOMPARE(display.editor()->text(), "#000080");
        QCOMPARE(shown(QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(shown(QPalette::Text), Qt::white);

        auto complaint = ModalAnswer::clicking<InformationDialog>("Close");
        display.editor()->setText("plaid");
        QTest::keyClick(display.editor(), Qt::Key_Return);
        QVERIFY(complaint.wait());
        QVERIFY(complaint.text().contains("Invalid color: plaid"));
        // A rejected entry leaves an invalid color; the navy set before does not come back.
        QVERIFY(!display.color().isValid());
    }

    void typedUserIsAnnouncedOnceAndSurvivesUpdates()
    {
        UserSelectionFrame frame;
        const QSignalSpy announced(&frame, &UserSelectionFrame::userChanged);
        // The leading space is dropped, and the typed name is listed ahead of the users that the
        // update brings.
        QTest::keyClicks(frame.editor(), " ann");
        frame.updateUsers({"bob", "cy"});
        QCOMPARE(frame.users(), QStringList({"ann", "bob", "cy"}));
        // The announcement of typed text comes with a delay, so it is waited for.
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first(), "ann");

        // Now "ann" is a known user and takes its place in the new order, without a second entry.
        frame.updateUsers({"bob", "ann", "cy"});
        QCOMPARE(frame.users(), QStringList({"bob", "ann", "cy"}));
        QTest::keyClick(frame.editor(), Qt::Key_Down);
        // Down goes from "ann" to "cy" and announces it at once. A total of two proves that
        // neither update announced anything.
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced.last().first(), "cy");
    }

    void detailsAreShownLiterally()
    {
        InformationDialog dialog(nullptr, "message");
        setDetails(dialog, {});
        // Empty details must not create an editor at all.
        QVERIFY(!dialog.findChild<TextEditor*>());
        setDetails(dialog, "<b>name</b>");
        const auto* details = dialog.findChild<TextEditor*>();
        // The tags come back as characters, so the text was not read as HTML.
        QCOMPARE(details->toPlainText(), "<b>name</b>");
        QVERIFY(details->isReadOnly() && details->lineWrapMode() == QTextEdit::WidgetWidth);
    }
};

QTEST_MAIN(EditorWidgetsTest)
#include "EditorWidgetsTest.moc"

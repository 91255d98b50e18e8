/*
 * Checks the list of cvs commands and the dialogs that gather their arguments, without running
 * cvs. The dialogs are worked through their own fields and buttons, then judged by the OK button
 * and by what they return. The fields of the check-out dialog are found by position, 1 for the
 * modules and 2 for the local name, so adding or moving a field there breaks these tests.
 */
#include "app/Startup.h"
#include "app/commands/CvsAddDialog.h"
#include "app/commands/CvsCheckOutDialog.h"
#include "app/commands/CvsCommandModel.h"
#include "support/gui/ModalAnswer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

class CommandDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Startup::prepare(); }

    void theCommandThatEndedLeavesTheList()
    {
        CvsCommand older(CvsCommand::STATUS);
        CvsCommand newer(CvsCommand::STATUS);
        CvsCommandModel model;
        model.add(older << "/older");
        model.add(newer << "/newer");

        // Both commands have the same type, so the model has to tell them apart by identity. The
        // next call passes a command that was never added, which must leave "/older" in place.
        model.remove(newer);
        model.remove(CvsCommand(CvsCommand::STATUS));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, CvsCommandModel::COMMAND).data(), "cvs status");
        QCOMPARE(model.index(0, CvsCommandModel::PATH).data(), "/older");
    }

    void severalModulesSuspendTheLocalName()
    {
        CvsCheckOutDialog dialog(nullptr);
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        auto* box = dialog.findChild<QCheckBox*>();
        box->click();
        QTest::keyClicks(fields[2], "mine");

        // The blanks around names and the empty parts between commas are dropped, which leaves "a"
        // and "b".
        QTest::keyClicks(fields[1], " a ,, , b ");
        QCOMPARE(dialog.modules(), (QStringList{"a", "b"}));
        QVERIFY(!box->isEnabled());
        QCOMPARE(dialog.localName(), "");

        // With one module left, the name typed earlier counts again: it was set aside, not erased.
        fields[1]->setText("a");
        QCOMPARE(dialog.localName(), "mine");
    }

    void checkingOutWaitsForAModule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("commas") << " , ," << false;
        QTest::newRow("one") << "a" << true;
        QTest::newRow("one among commas") << ", a ," << true;
    }
    void checkingOutWaitsForAModule()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        CvsCheckOutDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.okButton()->isEnabled());

        QLineEdit* modules = dialog.findChildren<QLineEdit*>().at(1);
        QTest::keyClicks(modules, typed);
        QCOMPARE(dialog.okButton()->isEnabled(), enabled);
        // Return must not get past a disabled OK button. The result becomes Accepted only if the
        // dialog was accepted, so it has to match `enabled`.
        QTest::keyClick(modules, Qt::Key_Return);
        QCOMPARE(dialog.result() == QDialog::Accepted, enabled);

        // Taking the module away again leaves nothing to check out.
        if (enabled) {
            // Accepting has closed the dialog, so it is shown again before more keys are sent.
            dialog.show();
            modules->selectAll();
            QTest::keyClick(modules, Qt::Key_Backspace);
            QVERIFY(!dialog.okButton()->isEnabled());
        }
    }

    // No names at all would mean the whole directory to cvs.
    void aCommandCannotBeGivenNoFiles()
    {
        QVERIFY(!CvsAddDialog(nullptr, {}).okButton()->isEnabled());

        CvsAddDialog dialog(nullptr,
                            {FileInfo("/w/a", FileInfo::DOCUMENT), FileInfo("/w/b", FileInfo::DOCUMENT)});
        dialog.show();
        ModalAnswer::click(dialog, "Clear Selection");
        QVERIFY(!dialog.okButton()->isEnabled());

        // Selecting the files again must bring back both the button and the two files that were
        // given.
        ModalAnswer::click(dialog, "Select All");
        QVERIFY(dialog.okButton()->isEnabled());
        QCOMPARE(dialog.selectedFiles().size(), 2);
    }
};

QTEST_MAIN(CommandDialogsTest)
#include "CommandDialogsTest.moc"

/*
 * Breaks the surroundings of a running program, such as its settings file, the repository, cvs
 * itself or the shown directory, and checks how it reports this and what it still remembers.
 * Messages are looked for in the status bar or in a dialog, which onlyMessage() checks to be the
 * only one and closes. Where cvs has to fail on demand, a shell script is put in its place by the
 * CVS option, and counts of lines in the log tell when a refresh is over.
 */
#include "RunningProgram.h"
#include "app/InterruptSignals.h"
#include "cvs/CvsInterface.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"
#include "framework/StatusBarLabel.h"
#include "navigation/ScratchFileMonitor.h"
#include "support/CvsRepository.h"
#include "support/gui/ModalAnswer.h"

#include <QApplication>

#include <csignal>

namespace {

/// Expects one message, and no second one, once every command has ended.
ModalAnswer onlyMessage(const RunningProgram& program, QString& text)
{
    // The dialog is left open until no command is pending, so a later failure has the chance to
    // open a second one and be counted. The text is filled in from within the handler and must
    // outlive the answer.
    return ModalAnswer::to<InformationDialog>([&](InformationDialog& dialog) {
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        QCOMPARE(program.window().findChildren<InformationDialog*>().size(), 1);
        text = dialog.text();
        ModalAnswer::click(dialog, "Close");
    });
}

} // namespace

/// The program when things go wrong around it.
class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { RunningProgram::forgetSettings(); }

    void aResourceFileCutShortKeepsTheSettingsAndTheRestOfTheCache()
    {
        const CvsRepository repository({{"a.c", "1\n"}, {"b.c", "1\n"}, {"c.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // The second run starts from the file that the first one saved, so the file cut below has
        // been both read and written.
        for (int run = 0; run < 2; ++run) {
            RunningProgram program(mine.directory());
            OptionStore::get().setRaw("DEFAULT_CVSROOT", "/remembered");
            EVENTUALLY_COMPARE(program.status("c.c"), FileInfo::UP_TO_DATE);
            program.exit();
        }

        const WorkingCopy home(QDir::homePath());
        const QByteArray saved = home.read(".quorlendrc");
        // The text ends right before "/c.c", in the middle of the cache: what comes before, the
        // options and the entries of a.c and b.c, has to be read all the same.
        home.write(".quorlendrc", saved.left(saved.indexOf("/c.c")));

        const RunningProgram program(mine.directory());
        QCOMPARE(OptionStore::get().text("DEFAULT_CVSROOT"), "/remembered");
        QCOMPARE(program.browser().fileInfoCache().size(), 2);
    }

    void aLostRepositoryShowsInTheStatusBarAndInOneDialog()
    {
        const CvsRepository repository({{"a/x", "1\n"}, {"b/x", "1\n"}, {"c/x", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        QVERIFY(QDir(repository.root()).removeRecursively());
        const RunningProgram program(mine.directory());
        EVENTUALLY(program.window().findChild<StatusBarLabel*>()->text().contains("non-existent repository"));

        QString text;
        auto message = onlyMessage(program, text);
        program.click("a");
        // From a to c, Shift selects three directories, and onlyMessage() lets their failures fill
        // no more than one dialog.
        program.click("c", Qt::ShiftModifier);
        program.choose("Update");
        QVERIFY(message.wait());
        QVERIFY2(text.contains("non-existent repository"), qPrintable(text));
    }

    void aFailedStatusStaysInTheStatusBarAndForgetsNothing_data()
    {
        QTest::addColumn<QByteArray>("failure");
        // The shell kills itself, so the command ends by a signal and not with an exit code of its
        // own.
        QTest::newRow("crash") << QByteArray("kill -9 $$");
        // One file is reported before the failure; a.c and dropped.c are left out and must not be
        // forgotten for that.
        QTest::newRow("errors") << QByteArray("echo 'File: b.c   Status: Up-to-date'; exit 1");
    }

    void aFailedStatusStaysInTheStatusBarAndForgetsNothing()
    {
        QFETCH(QByteArray, failure);
        const CvsRepository repository({{"a.c", "1\n"}, {"b.c", "1\n"}, {"dropped.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        mine.write("a.c", "2\n");
        // The file itself is gone from the disk, so a listing of the directory alone could not
        // tell of it.
        mine.cvs({"remove", "-f", "dropped.c"});
        const WorkingCopy workspace(repository.workspace());
        const File broken = workspace.file("broken");
        // The script fails for status alone, and only while the file broken exists; anything else
        // goes to the cvs on PATH. So the test can break and mend cvs without touching the option.
        const File program = workspace.write(
            "cvs", "#!/bin/sh\nif test \"$1\" = status && test -e '" + broken.toUtf8() +
                       "'; then echo 'cvs status: gone wrong' >&2; " + failure + "; fi\nexec cvs \"$@\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        const RunningProgram browsing(mine.directory());
        OptionStore::get().setRaw("CVS", program);
        const RunningProgram::Statuses known = {{"a.c", FileInfo::LOCALLY_MODIFIED},
                                                {"b.c", FileInfo::UP_TO_DATE},
                                                {"dropped.c", FileInfo::LOCALLY_REMOVED}};
        EVENTUALLY_COMPARE(browsing.statuses(), known);
        const auto* message = browsing.window().findChild<StatusBarLabel*>();

        // Broken first and then mended: the second round shows that a successful refresh clears
        // the message.
        for (const bool isBroken : {true, false}) {
            if (isBroken)
                workspace.write("broken", "");
            else
                QVERIFY(broken.remove());
            // The log keeps its old lines, so the refresh is over when there are more of them than
            // before F5, not when there is one.
            const qsizetype refreshes = browsing.log().count("cvs -n update completed");
            browsing.press(Qt::Key_F5);
            EVENTUALLY(browsing.log().count("cvs -n update completed") > refreshes &&
                       browsing.pendingCommands() == 0);

            QCOMPARE(browsing.statuses(), known);
            if (isBroken)
                QVERIFY2(message->text().contains("cvs status") && message->text().contains("gone wrong"),
                         qPrintable(message->text()));
            else
                QCOMPARE(message->text(), QString());
        }
    }

    void aFailedStatusIsShownWithItsDirectoryAndOnlyThere()
    {
        const CvsRepository repository({{"broken/a.c", "1\n"}, {"sound/b.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        const WorkingCopy workspace(repository.workspace());
        // The pattern is matched with the command and its directory, as in "status
        // /w/mine/broken"; in sound, or with another command, the cvs on PATH runs.
        const File program =
            workspace.write("cvs", "#!/bin/sh\ncase \"$1 $(pwd -P)\" in\n"
                                   "'status '*/broken) echo 'cvs status: gone wrong' >&2; exit 1;;\n"
                                   "esac\nexec cvs \"$@\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        const RunningProgram browsing(mine.directory());
        OptionStore::get().setRaw("CVS", program);
        const auto* message = browsing.window().findChild<StatusBarLabel*>();
        // The count passed in has to be taken ahead of the step that sets off the refresh; taken
        // later, it could include that refresh and the wait would fail.
        const auto waitForStatus = [&browsing](qsizetype before) {
            EVENTUALLY(browsing.log().count("cvs -n update completed") > before &&
                       browsing.pendingCommands() == 0);
        };
        const auto showsFailure = [message] { return message->text().contains("gone wrong"); };
        const File brokenDirectory = mine.file("broken");

        for (const QString& directory : {QStringLiteral("broken"), QStringLiteral("sound")}) {
            qsizetype statuses = browsing.log().count("cvs -n update completed");
            browsing.doubleClick(directory);
            waitForStatus(statuses);
            QCOMPARE(showsFailure(), directory == "broken");
            if (directory == "broken")
                QVERIFY2(message->text().contains("'" + brokenDirectory + "'"), qPrintable(message->text()));

            // Going back shows at once what stands there, before cvs is asked again.
            statuses = browsing.log().count("cvs -n update completed");
            browsing.clickToolButton(browsing.browser().previousDirectoryAction());
            QVERIFY2(!showsFailure(), qPrintable(message->text()));
            waitForStatus(statuses);
            QVERIFY2(!showsFailure(), qPrintable(message->text()));
        }

        browsing.doubleClick("broken");
        // Checked without waiting for cvs: the failure is remembered with its directory and shown
        // as soon as that is entered again.
        QVERIFY2(showsFailure(), qPrintable(message->text()));
    }

    void failuresInARowShareADialog()
    {
        const CvsRepository repository;
        const RunningProgram program(repository.workspace());

        QString text;
        auto message = onlyMessage(program, text);
        // The repository has no such modules, so the five checkouts fail; the message goes into m1
        // to m3, which leaves 5 - 3 = 2 for its closing words.
        program.browser().cvsInterface().checkOut(repository.workspace(), repository.root(),
                                                  {"m1", "m2", "m3", "m4", "m5"}, {});
        QVERIFY(message.wait());
        QVERIFY2(text.contains("m1") && text.contains("m3") && text.endsWith("and 2 more; see the log."),
                 qPrintable(text));
    }

    void aMissingCvsIsReportedOnce()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const RunningProgram program(repository.checkOut("mine").directory());
        OptionStore::get().setRaw("CVS", "no-such-program");

        QString text;
        QVERIFY(onlyMessage(program, text).wait());
        QVERIFY2(text.startsWith("cvs status: ") && text.contains("'no-such-program'"), qPrintable(text));

        program.press(Qt::Key_F5);
        // The log counts every failed start, those before F5 included, while the dialog does not
        // come back.
        EVENTUALLY_COMPARE(program.log().count("failed to start"), 4);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // QProcess fails to start in a working directory that does not exist just as it does for a
    // missing program, so the message has to tell the two apart.
    void aDeletedDirectoryIsNotTakenForAMissingCvs()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const File directory = repository.checkOut("mine").directory();
        const RunningProgram program(directory);
        EVENTUALLY(program.log().contains("cvs -n update completed"));
        QVERIFY(QDir(directory).removeRecursively());
        EVENTUALLY(program.names().isEmpty());

        QString text;
        auto message = onlyMessage(program, text);
        program.clickToolButton(program.browser().cvsUpdateDirectoryAction());
        QVERIFY(message.wait());
        QVERIFY2(text.endsWith("The directory '" + directory + "' does not exist."), qPrintable(text));
    }

    // Last, as the process stays terminating.
    void terminationWaitsForNoAnswer()
    {
        const WorkingCopy home(QDir::homePath());
        auto program = std::make_unique<RunningProgram>(home.directory());
        const File scratchFile = home.write("a-1.1.c", "1\n");
        program->application().scratchFileMonitor()->add(scratchFile);

        bool asked = false;
        QTimer watch;
        // A question would block the exit, so the timer looks for one every 10 ms, closes it to
        // let exec() return, and notes that it was there.
        watch.callOnTimeout([&asked] {
            if (QWidget* question = QApplication::activeModalWidget())
                asked = question->close();
        });
        watch.start(10);

        // The handler must be in place before raise(), as an unhandled SIGTERM ends the process at
        // once.
        InterruptSignals::install();
        InterruptSignals::connectToEventLoop();
        std::raise(SIGTERM);
        QApplication::exec();
        QVERIFY(!asked);
        QVERIFY(scratchFile.exists());

        // Everything is written in one go, once the application object is gone.
        program.reset();
        QVERIFY(home.read(".quorlendrc").contains("<Cache"));
    }
};

QTEST_MAIN(FaultsTest)
#include "FaultsTest.moc"

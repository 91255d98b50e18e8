/*
 * Checks what becomes of a running cvs commit when the program is told to quit, by Ctrl+Q or by a
 * signal to its own process. The program lives in an inner block of each test, so that it is gone
 * before the revisions are compared. The helpers queue the key press or signal before they enter
 * QApplication::exec(), which blocks until the program quits, and then steer cvs from callbacks
 * inside that event loop.
 */
#include "PausingRepository.h"
#include "RunningProgram.h"
#include "app/InterruptSignals.h"
#include "app/WaitForCvsDialog.h"
#include "app/commands/CvsCommandDialog.h"
#include "app/commands/CvsCommitDialog.h"
#include "app/commands/CvsLockDialog.h"
#include "cvs/CvsInterface.h"
#include "framework/StatusBarLabel.h"
#include "support/gui/ModalAnswer.h"
#include "text/TextEditor.h"

#include <QApplication>
#include <QPushButton>

#include <csignal>
#include <functional>

#include <unistd.h>

namespace {

// The first number is the revision that the working copy records, the second the one in the
// repository.
const QStringList whole{"a/x 1.2 1.2", "b/y 1.2 1.2"};
/// What cvs has done in the middle: the working copy does not know the revision that it committed yet.
const QStringList half{"a/x 1.1 1.2", "b/y 1.1 1.1"};

/// The program is gone, and cvs may go on: it ends, and its commit is whole.
void cvsEndsWhole(const PausingRepository& repository, const WorkingCopy& copy)
{
    // After "Wait" or "Escape" this is the second call of goOn(), so it has to bear being
    // repeated.
    repository.goOn();
    // Polled, because cvs may now be a process that nobody waits for.
    EVENTUALLY_COMPARE(repository.revisions(copy), whole);
    EVENTUALLY_COMPARE(repository.locks(), QStringList());
}

/// Commits the whole working copy, and returns once cvs has written part of it. A status waits behind.
void startCommit(const RunningProgram& program, const PausingRepository& repository)
{
    // Commands from the start of the program have to end first, or showsWaiting() could not tell
    // them from the commit.
    EVENTUALLY_COMPARE(program.pendingCommands(), 0);
    auto commit = ModalAnswer::to<CvsCommitDialog>([](CvsCommitDialog& dialog) {
        dialog.commentEditor().setPlainText("both");
        ModalAnswer::click(dialog, "Commit");
    });
    program.clickToolButton(program.browser().cvsCommitDirectoryAction());
    QVERIFY(commit.wait());
    // Quitting before this point could find nothing written, and the comparison with half would
    // fail.
    EVENTUALLY(repository.hasPaused());
    program.browser().cvsInterface().logStatus(program.browser().path());
}

/// Tells whether the window shows that it waits for the commit, and has dropped what was to follow.
bool showsWaiting(const RunningProgram& program)
{
    // The single pending command is the commit itself. With the status that startCommit() queued
    // behind it the count would be 2, so 1 proves that the status was dropped.
    return program.window().windowTitle().startsWith("Waiting for cvs commit - Quorlend") &&
           program.window().findChild<StatusBarLabel*>()->text() ==
               "Waiting for 'cvs commit' to end, then quitting" &&
           !program.window().centralWidget()->isEnabled() && program.pendingCommands() == 1;
}

/// Calls @p action once @p condition holds, while the event loop runs and @p context lives.
void once(QObject* context, const std::function<bool()>& condition, const std::function<void()>& action)
{
    // The context owns the timer, so destroying the context also ends the polling. Whatever the
    // two functions capture by reference must live as long as that.
    auto* poll = new QTimer(context);
    poll->callOnTimeout(poll, [poll, condition, action] {
        if (!condition())
            return;
        // Deletion is deferred because the timer is still running this very lambda, whose captures
        // include the action called next.
        poll->deleteLater();
        action();
    });
    poll->start(10);
}

// Presses Ctrl+Q and answers the question with @p answer, a button text or "Escape". Returns when
// the event loop ends.
void answerAndQuit(const RunningProgram& program, const PausingRepository& repository, const QString& answer)
{
    auto question = ModalAnswer::to<WaitForCvsDialog>([&](WaitForCvsDialog& dialog) {
        const qint64 process = program.browser().cvsInterface().processId();
        QCOMPARE(dialog.text(),
                 QString("cvs is still running 'cvs commit'. Wait for it to end?\n\n\"Quit Now\" "
                         "ends the program at once, and leaves cvs to finish by itself. Should it "
                         "hang, it runs on until you end it with 'kill %1'.")
                     .arg(process));
        QVERIFY(dialog.okButton()->isDefault());
        QCOMPARE(dialog.okButton()->text(), "Wait");
        // Read before the answer is given, so it shows what was on disk while the question was
        // still open. It is verified last, since a failing QVERIFY leaves the lambda and would
        // skip goOn().
        const bool saved = RunningProgram::hasSavedAll(program.browser().path());
        if (answer == "Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            ModalAnswer::click(dialog, answer);
        // Escape has to act like "Wait". The window is checked while cvs still pauses, as the
        // program may quit once the commit ends.
        if (answer != "Quit Now") {
            QVERIFY(showsWaiting(program));
            repository.goOn();
        }
        QVERIFY(saved);
    });
    // A request to quit has no effect before exec() runs, so the key is pressed from inside the
    // loop.
    QTimer::singleShot(0, &program.window(), [&program] { program.press(Qt::Key_Q, Qt::ControlModifier); });
    QApplication::exec();
}

/// Returns whether all was saved by the time that the window showed that it waits.
bool signalAndQuit(const RunningProgram& program, const PausingRepository& repository, int number, bool twice)
{
    bool saved = false;
    // Depends on the row name: "SIGHUP after the window asked" gives true, "SIGTERM twice" gives
    // false. Renaming that row would silently drop the case.
    const bool afterQuestion = QString(QTest::currentDataTag()).endsWith("asked");
    if (afterQuestion)
        program.press(Qt::Key_Q, Qt::ControlModifier);
    QTimer::singleShot(0, &program.window(), [number] { ::kill(::getpid(), number); });
    // Nothing here answers the question that Ctrl+Q opened. The condition therefore holds only
    // once the signal has closed it and the window waits.
    once(
        &program.window(), [&] { return showsWaiting(program) && !QApplication::activeModalWidget(); },
        [&] {
            saved = RunningProgram::hasSavedAll(program.browser().path());
            // With a second signal cvs is not told to go on, so the loop can end only if the
            // program stops waiting.
            if (twice)
                ::kill(::getpid(), number);
            else
                repository.goOn();
        });
    QApplication::exec();
    return saved;
}

} // namespace

/// Quitting while cvs writes, from the window and by signals.
class QuitTest : public QObject
{
    Q_OBJECT

private slots:
    // Without handlers these signals would end the test process itself, so they are installed
    // before the first test.
    void initTestCase()
    {
        InterruptSignals::install();
        InterruptSignals::connectToEventLoop();
    }

    // Qt Test calls this before each data row, so hasSavedAll() cannot find settings left by an
    // earlier row.
    void init() { RunningProgram::forgetSettings(); }

    void theWindowAsksWhetherToWait_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("revisions");
        QTest::newRow("Wait") << "Wait" << whole;
        QTest::newRow("Escape") << "Escape" << whole;
        QTest::newRow("Quit Now") << "Quit Now" << half;
    }
    void theWindowAsksWhetherToWait()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, revisions);
        const PausingRepository repository;
        const WorkingCopy mine = repository.changedCopy("mine");
        {
            const RunningProgram program(mine.directory());
            startCommit(program, repository);
            answerAndQuit(program, repository, answer);
        }
        // Compared at once, without polling: after "Wait" the commit must already be whole, and
        // after "Quit Now" cvs must still be pausing.
        QCOMPARE(repository.revisions(mine), revisions);
        cvsEndsWhole(repository, mine);
    }

    void signalsLetTheWriteEnd_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("twice");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGINT") << SIGINT << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGTERM twice") << SIGTERM << true;
        QTest::newRow("SIGHUP after the window asked") << SIGHUP << false;
    }
    void signalsLetTheWriteEnd()
    {
        QFETCH(int, number);
        QFETCH(bool, twice);
        const PausingRepository repository;
        const WorkingCopy mine = repository.changedCopy("mine");
        {
            const RunningProgram program(mine.directory());
            startCommit(program, repository);
            QVERIFY(signalAndQuit(program, repository, number, twice));
        }
        // After two signals the program has left cvs in its pause, so only half is written until
        // cvsEndsWhole() lets it go on.
        QCOMPARE(repository.revisions(mine), twice ? half : whole);
        cvsEndsWhole(repository, mine);
        QVERIFY(WorkingCopy(QDir::homePath()).read(".quorlendrc").contains("<Cache"));
    }

    // A commit that still waits for a lock has written nothing, so the program may end it instead
    // of waiting for it.
    void aWriteThatWaitsForALockEndsAtOnce()
    {
        const PausingRepository repository;
        const WorkingCopy mine = repository.changedCopy("mine");
        {
            const RunningProgram program(mine.directory());
            // The repository is locked only when the program is idle, so that no earlier command
            // meets the lock.
            EVENTUALLY_COMPARE(program.pendingCommands(), 0);
            repository.setLocked(true);
            auto commit = ModalAnswer::to<CvsCommitDialog>(
                [](CvsCommitDialog& dialog) { ModalAnswer::click(dialog, "Commit"); });
            program.clickToolButton(program.browser().cvsCommitDirectoryAction());
            QVERIFY(commit.wait());
            EVENTUALLY(qobject_cast<CvsLockDialog*>(QApplication::activeModalWidget()));

            QTimer::singleShot(0, &program.window(), [] { ::kill(::getpid(), SIGTERM); });
            // This is the way out on failure: if the window starts to wait, the loop ends with 1
            // and the comparison below fails instead of hanging.
            once(
                &program.window(), [&] { return showsWaiting(program); }, [] { QCoreApplication::exit(1); });
            QCOMPARE(QApplication::exec(), 0);
        }
        QCOMPARE(repository.revisions(mine), (QStringList{"a/x 1.1 1.1", "b/y 1.1 1.1"}));
        repository.setLocked(false);
        // A lock still listed here would be one that the ended commit left behind.
        QCOMPARE(repository.locks(), QStringList());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// below it.
QTEST_MAIN(QuitTest)
#include "QuitTest.moc"

/*
 * Starts real programs, mostly small shell scripts, through Command, CustomProcess and OutputPipe
 * and checks what reaches them, what comes back and how they end. Much of this happens
 * asynchronously, so the tests wait for a condition with a time limit instead of sleeping. Scripts
 * that run until they are stopped print "ready" first, which tells the test that they are set up.
 */
#include "ScratchDirectory.h"
#include "foundation/Command.h"
#include "foundation/CustomProcess.h"
#include "foundation/OutputPipe.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/wait.h>

namespace {

// In milliseconds. A wait ends as soon as its condition holds, so a generous limit costs time only
// when a test fails.
constexpr int patience = 60'000;

} // namespace

class ProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsCommandLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blank") << " \t" << QStringList();
        QTest::newRow("runs of blanks") << " cvs \t -z3 " << QStringList{"cvs", "-z3"};
        QTest::newRow("phrase") << "\"/my  tools/edit\" -n" << QStringList{"/my  tools/edit", "-n"};
        // An empty pair of quotes yields no word at all, not an empty one.
        QTest::newRow("empty phrase") << "a \"\" b" << QStringList{"a", "b"};
        // A quote that is never closed reaches to the end of the text.
        QTest::newRow("unclosed phrase") << "a \"b c" << QStringList{"a", "b c"};
    }

    void splitsCommandLines()
    {
        QFETCH(QString, text);
        QTEST(Command::parse(text), "words");
    }

    void startsAProgramWhosePathHoldsABlank()
    {
        const ScratchDirectory scratch;
        // Writes each argument in brackets to a relative file name, so the result also depends on
        // the working directory being set.
        const File program = scratch.write("my tools/edit", "#!/bin/sh\nprintf '[%s]' \"$@\" >arguments\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

        Command command(u'"' + program + "\" \"two words\"");
        // The appended text stays one argument, and no shell expands the variable or splits at the
        // semicolon.
        QVERIFY((command << "$HOME; é \"x\"").run(scratch / "."));
        QTRY_COMPARE_WITH_TIMEOUT(scratch.read("arguments"), "[two words][$HOME; é \"x\"]", patience);

        CustomProcess process;
        process.setWorkingDirectory(scratch / ".");
        process.start(Command(u'"' + program + u'"'));
        QVERIFY(process.waitForFinished(patience));
        // Without arguments printf still uses its format once, with an empty string.
        QCOMPARE(scratch.read("arguments"), "[]");

        QVERIFY(!Command().run());
        QVERIFY(!Command(scratch / "missing").run());
    }

    void readingKeepsNulBytes()
    {
        CustomProcess process;
        // The doubled backslash leaves the escape to printf, which turns it into a NUL byte.
        process.start("printf a\\000b");
        QVERIFY(process.waitForFinished(patience));
        // The length is given because a plain C string would end at the NUL.
        QCOMPARE(readAvailable(process), QByteArray("a\0b", 3));
        QCOMPARE(readAvailable(process), "");
    }

    void anOutputPipeThatPausesStillSeesTheEnd()
    {
        for (const bool paused : {false, true}) {
            CustomProcess process;
            OutputPipe output;
            const QSignalSpy arrivals(&output, &OutputPipe::readyRead);
            const QSignalSpy ended(&process, &QProcess::finished);
            output.attach(process);
            // The output stays below the 65536 bytes that a Linux pipe holds by default, so the
            // script can finish while nobody reads.
            process.start(QStringList{"sh", "-c", "printf 'a\\000b'; head -c 60000 /dev/zero; echo err >&2"});
            output.detachChild();
            if (paused)
                output.pause(std::chrono::hours(1));

            // A paused pipe reports no arrivals, so only the end of the process can be awaited
            // then.
            QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && (paused || !arrivals.isEmpty()), patience);
            QCOMPARE(output.takeAll(), QByteArray("a\0b", 3) + QByteArray(60000, '\0'));
            QCOMPARE(output.takeAll(), "");
            // Standard output went through the pipe and not to QProcess, which still collects the
            // error output.
            QCOMPARE(process.readAllStandardOutput(), "");
            QCOMPARE(process.readAllStandardError(), "err\n");
            QCOMPARE(arrivals.isEmpty(), paused);
        }
    }

    void aChildMayCleanUpButNotStay_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::addColumn<bool>("cooperates");
        QTest::newRow("stopped") << false << true;
        QTest::newRow("stopped, stubborn") << false << false;
        QTest::newRow("destroyed") << true << true;
        QTest::newRow("destroyed, stubborn") << true << false;
    }

    void aChildMayCleanUpButNotStay()
    {
        QFETCH(bool, destroy);
        QFETCH(bool, cooperates);
        const ScratchDirectory scratch;
        const File lock = scratch.write("lock");
        // With an empty action the trap makes the shell ignore SIGTERM. Otherwise it removes the
        // lock, which is $0 as the first argument after the script. The trap is set before "ready"
        // is printed, so no signal can come too early.
        const QString script = "trap '%1' TERM; echo ready; while :; do read line; done";

        auto process = std::make_unique<CustomProcess>();
        process->start({"sh", "-c", script.arg(cooperates ? "rm \"$0\"; exit" : ""), lock});
        QVERIFY(process->waitForReadyRead(patience));
        // Taken now, because the object may be gone when the id is needed.
        const auto child = static_cast<pid_t>(process->processId());

        if (destroy)
            process.reset();
        else
            process->stop();
        // Signal 0 only asks whether the process exists. A child that has ended but was not waited
        // for still does, so this also requires that it was reaped.
        QTRY_VERIFY_WITH_TIMEOUT(kill(child, 0) != 0, patience);
        QCOMPARE(lock.exists(), !cooperates);
    }

    void aChildThatIsLetGoRunsOn()
    {
        auto process = std::make_unique<CustomProcess>();
        process->start({"sh", "-c", "echo ready; while :; do sleep 0.05; done"});
        QVERIFY(process->waitForReadyRead(patience));
        const auto child = static_cast<pid_t>(process->processId());

        process->letGo();
        process.reset();
        QCOMPARE(kill(child, 0), 0);
        // The script loops forever, so the test has to end and reap it itself.
        QCOMPARE(kill(child, SIGKILL), 0);
        QCOMPARE(waitpid(child, nullptr, 0), child);
    }

    void deletesItselfEvenIfItNeverStarts()
    {
        // A program that cannot be started never emits finished, so deletion must not hang on that
        // signal alone.
        for (const char* program : {"true", "/no/such/program"}) {
            // QPointer turns null when the object is deleted, which makes the deletion observable.
            const QPointer process = new CustomProcess(this);
            process->setAutoDelete();
            process->start(program);
            QTRY_VERIFY_WITH_TIMEOUT(process.isNull(), patience);
        }
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "ProcessTest.moc"

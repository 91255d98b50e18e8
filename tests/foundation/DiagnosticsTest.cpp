/*
 * Checks the object counter, the debug channel and the message handler, partly from several
 * threads at once. The counter is observed through Counted objects and the totals in CounterMap,
 * the other two through the text they print, caught from a stream or a log file. The debug level
 * and the output file are shared by the process: cleanup() resets the level after each test, while
 * a test that redirects the file restores it itself.
 */
#include "CapturedOutput.h"
#include "ScratchDirectory.h"
#include "foundation/Counter.h"
#include "foundation/CounterMap.h"
#include "foundation/DebugOutput.h"
#include "foundation/ErrorHandler.h"

#include <QTest>

#include <csignal>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Counted : Counter
{
    explicit Counted(const char* className) : Counter(className) {}
};

constexpr int threadCount = 4;

// Starts one copy of the work in each thread. A jthread joins when destroyed, so the function
// returns only after all of them have finished.
template <typename Work>
void runInThreads(Work work)
{
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back(work);
}

} // namespace

/// The object counter, the debug channel and the message handler.
class DiagnosticsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DebugOutput::setLevel(0); }

    void countsFollowLifetimes()
    {
        {
            Counted apple("Apple");
            const Counted copy = apple;
            const Counted pear("Pear");
            // Assignment changes no counts: the object stays an "Apple", so there are still two of
            // these and one "Pear".
            apple = pear;
            QCOMPARE(copy.count(), 2);
            QCOMPARE(pear.count(), 1);
        }
        // The default of -1 tells a class that was counted down to 0 from one that was never
        // entered.
        QCOMPARE(CounterMap::get().counts().value("Apple", -1), 0);
        QCOMPARE(CounterMap::get().counts().value("Pear", -1), 0);
    }

    void countsByTextNotByAddress()
    {
        char name[] = "Name1";
        const Counted first(name);
        // The address stays while the text changes, so "second" must count as "Name2", together
        // with the literal stored elsewhere, and "first" must remain "Name1".
        name[4] = '2';
        const Counted second(name);
        const Counted third("Name2");
        QCOMPARE(first.count(), 1);
        QCOMPARE(second.count(), 2);
    }

    void countsFromSeveralThreads()
    {
        constexpr int classCount = 500;
        runInThreads([] {
            // The vector dies within the same step, so the threads keep adding and removing the
            // same names. A single lost update would leave a total other than 0.
            for (int i = 0; i < classCount; ++i)
                const std::vector objects(100, Counted(("Busy" + QByteArray::number(i)).constData()));
        });

        const auto counts = CounterMap::get().counts();
        for (int i = 0; i < classCount; ++i)
            QCOMPARE(counts.value("Busy" + QString::number(i), -1), 0);
    }

    void levelsFilterMessages_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("default") << 0 << "zero;";
        QTest::newRow("traces") << 1 << "zero;one;size: 3 é\n";
        QTest::newRow("all") << 2 << "zero;one;size: 3 é\ntwo\n";
    }

    void levelsFilterMessages()
    {
        QFETCH(int, level);
        DebugOutput::setLevel(level);
        const QString output = outputOf([] {
            DebugOutput::write(0, QString("zero;"));
            // A message without a level belongs to level 1, and it shows from there on up.
            DebugOutput::write("one;");
            DebugOutput::trace(1, "size: ", 3, QString(" é"));
            DebugOutput::stream(2) << "two" << Qt::endl;
            // Text refused at the current level must be dropped, not buffered: raising the level
            // and flushing below would reveal it.
            DebugOutput::stream(3) << "never, even when the level rises";
            DebugOutput::setLevel(3);
            DebugOutput::stream(3).flush();
        });
        QTEST(output, "shown");
    }

    void linesFromSeveralThreadsStayWhole()
    {
        constexpr int lineCount = 200;
        const ScratchDirectory scratch;
        DebugOutput::setFile(scratch / "log");
        runInThreads([] {
            // Each step writes two lines, so the loop makes 200 per thread and 800 in all. The
            // lines are equal, so the order of the threads does not matter, but a torn line would
            // show.
            for (int i = 0; i < lineCount; i += 2) {
                DebugOutput::trace(0, "left ", "right");
                DebugOutput::stream(0) << "left "
                                       << "right" << Qt::endl;
            }
        });
        DebugOutput::setFile({});

        QCOMPARE(scratch.read("log"), QByteArray("left right\n").repeated(threadCount * lineCount));
        QCOMPARE(outputOf([] { DebugOutput::write(0, "back"); }), "back");
    }

    void messagesReachStandardError()
    {
        // Passing null returns the handler in force, which is put back below before the comparison
        // reports through it.
        const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        ErrorHandler::initialize();
        const QString output = outputOf(
            [] {
                qDebug("only traced");
                qWarning("careful");
                qWarning("so QProcess: Destroyed while process is still running, it says");
                qCritical("grave");
            },
            stderr);
        qInstallMessageHandler(previous);

        // The debug message and the remark about QProcess are held back, and a critical message is
        // labelled "unknown".
        QCOMPARE(output, "ErrorHandler::Throw - warning: careful\nErrorHandler::Throw - unknown: grave\n");
    }

    void fatalMessageIsNeverSilenced()
    {
        // The child inherits the redirected descriptor, so the parent can read what it wrote.
        const CapturedOutput output(stderr);
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCoreFile{};
            setrlimit(RLIMIT_CORE, &noCoreFile);
            // The default action lets the abort end the child by the signal itself, whatever
            // handler was installed before.
            std::signal(SIGABRT, SIG_DFL);
            ErrorHandler::Throw(QtFatalMsg, {}, "QSocketNotifier: invalid socket");
            // Reached only if Throw() returns. The child then exits normally, without running the
            // rest of the tests, and the parent's check for SIGABRT fails.
            _exit(0);
        }

        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
        QCOMPARE(output.text(), "ErrorHandler::Throw - fatal: QSocketNotifier: invalid socket\n");
    }
};

QTEST_GUILESS_MAIN(DiagnosticsTest)
#include "DiagnosticsTest.moc"

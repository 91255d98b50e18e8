#include "PausingRepository.h"
#include "RunningProgram.h"
#include "support/CvsRepository.h"

#include <QProcess>
#include <QTcpServer>

#include <csignal>

namespace {

constexpr int patience = 60'000;

/// Runs xdotool, and returns what it prints.
QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(patience);
    return process.readAllStandardOutput().trimmed();
}

QString activeTitle()
{
    return xdotool({"getactivewindow", "getwindowname"});
}

/// Clicks into the middle of the file browser of the active window.
void clickIntoTheBrowser()
{
    QMap<QString, int> geometry;
    for (const QString& line : xdotool({"getactivewindow", "getwindowgeometry", "--shell"}).split(u'\n'))
        geometry.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    xdotool({"mousemove", QString::number(geometry["X"] + geometry["WIDTH"] / 4),
             QString::number(geometry["Y"] + geometry["HEIGHT"] / 2), "click", "1"});
}

QString freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QString::number(server.serverPort());
}

/// The program as a process of its own.
class Program : public QProcess
{
public:
    explicit Program(const QStringList& arguments, const QString& directory = {})
    {
        setWorkingDirectory(directory);
        setProcessChannelMode(ForwardedErrorChannel);
        start(QUORLEND_PROGRAM, arguments);
    }

    [[nodiscard]] bool endsWell()
    {
        return (state() == NotRunning || waitForFinished(patience)) && exitStatus() == NormalExit &&
               exitCode() == 0;
    }
};

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { RunningProgram::forgetSettings(); }

    void answersWithoutAWindow_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("help") << "--help" << QByteArray("Usage: \n  quorlend [options] [file]\n");
        QTest::newRow("version") << "--version" << QByteArray("\nQuorlend: 1.6.3\n");
    }
    void answersWithoutAWindow()
    {
        QFETCH(QString, flag);
        QFETCH(QByteArray, answer);
        Program program({flag});
        QVERIFY(program.endsWell());
        QVERIFY(program.readAll().contains(answer));
    }

    void refusesAPortThatIsNone()
    {
        QProcess program;
        program.start(QUORLEND_PROGRAM, {"--server-port", "abc"});
        QVERIFY(program.waitForFinished(patience));
        QVERIFY(program.exitStatus() == QProcess::NormalExit && program.exitCode() != 0);
        QCOMPARE(
            program.readAllStandardError(),
            "quorlend: invalid value 'abc' for option --server-port: a port is a number from 1 to 65535\n");
        QCOMPARE(program.readAllStandardOutput(), "");
        QVERIFY(!QFile::exists(QDir::home().filePath(".quorlendrc")));
    }

    void aSecondStartHandsItsFileOver()
    {
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("first/a", "");
        tree.write("second/b", "");
        const QStringList server{"--server-port", freePort()};

        Program running(server, tree.file("first"));
        EVENTUALLY(activeTitle().startsWith("first - Quorlend"));

        QVERIFY(Program(server + QStringList{"b"}, tree.file("second")).endsWell());
        EVENTUALLY(activeTitle().startsWith("Quorlend"));
        xdotool({"key", "Return"});
        EVENTUALLY(activeTitle().startsWith("second - Quorlend"));

        xdotool({"key", "alt+F4"});
        QVERIFY(running.endsWell());
    }

    void aSignalSavesAndEnds_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalSavesAndEnds()
    {
        QFETCH(int, number);
        const WorkingCopy home(QDir::homePath());
        home.write("project/a", "");

        Program program({"--no-server", home.file("project")});
        EVENTUALLY(activeTitle().startsWith("project - Quorlend"));
        ::kill(static_cast<pid_t>(program.processId()), number);
        QVERIFY(program.endsWell());
        QCOMPARE(program.readAll(), "");

        const QByteArray saved = home.read(".quorlendrc");
        for (const char* element : {"<Options", "<Cache", "<FileList", "/project\""})
            QVERIFY2(saved.contains(element), element);
        QVERIFY(!saved.contains("RC_FILE"));
    }

    void aSignalLetsACommitEnd_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalLetsACommitEnd()
    {
        QFETCH(int, number);
        const PausingRepository repository;
        const WorkingCopy mine = repository.changedCopy("mine");
        Program program({"--no-server", mine.directory()});
        EVENTUALLY(activeTitle().startsWith("mine - Quorlend"));

        const QString process = QString::number(program.processId());
        const auto windows = [&process] {
            return xdotool({"search", "--onlyvisible", "--pid", process}).split(u'\n').size();
        };
        clickIntoTheBrowser();
        xdotool({"key", "Menu"});
        EVENTUALLY_COMPARE(windows(), 2);
        xdotool({"key", "Up", "Return"});
        EVENTUALLY(activeTitle().startsWith("Commit Directory - Quorlend"));
        xdotool({"key", "Return"});
        EVENTUALLY(repository.hasPaused());

        ::kill(static_cast<pid_t>(program.processId()), number);
        EVENTUALLY(activeTitle().startsWith("Waiting for cvs commit - Quorlend"));
        repository.goOn();
        QVERIFY(program.endsWell());
        QCOMPARE(program.readAll(), "");
        QCOMPARE(repository.revisions(mine), (QStringList{"a/x 1.2 1.2", "b/y 1.2 1.2"}));
        QCOMPARE(repository.locks(), QStringList());
    }
};

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"

/*
 * Starts the built program as a separate process and judges it from outside: by exit code,
 * standard streams, window titles, and the files that it leaves in the home and temporary
 * directories. Keys and clicks go through xdotool, which finds its screen in the shared variable
 * display; environmentFor() hands the same value to the program, so both follow when LosableScreen
 * replaces it. Tests of commits use PausingRepository to stop cvs part way, do something to the
 * program, and then call goOn(). Most steps wait for a title or a file before they act, since
 * nothing else tells how far the other process has come.
 */
#include "PausingRepository.h"
#include "RunningProgram.h"
#include "foundation/Util.h"
#include "support/CvsRepository.h"

#include <QProcess>
#include <QTcpServer>

#include <csignal>

#include <unistd.h>

namespace {

// In milliseconds, so one minute. It is only an upper limit: a wait returns as soon as the process
// ends.
constexpr int patience = 60'000;

/// The display that the program and xdotool use: the tests' own, or one that a test ends under the program.
QString display = qEnvironmentVariable("DISPLAY");

/// Runs xdotool, and returns what it prints.
QString xdotool(const QStringList& arguments)
{
    QProcess process;
    // Built anew for each call, because display may have changed since the last one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start("xdotool", arguments);
    process.waitForFinished(patience);
    // Without the trimming, the newline at the end would add an empty piece wherever a caller
    // splits the answer into lines. If xdotool cannot start, the answer is empty.
    return process.readAllStandardOutput().trimmed();
}

QString activeTitle()
{
    // While no window is active this is empty, which matches none of the titles that the tests
    // wait for, so that they go on polling.
    return xdotool({"getactivewindow", "getwindowname"});
}

/// Clicks into the middle of the file browser of the active window.
void clickIntoTheBrowser()
{
    // xdotool prints lines such as "X=100" and "WIDTH=800". With these, and "Y=50" and
    // "HEIGHT=600", the click lands at 300, 350: a quarter of the way across and half of the way
    // down. A key that is not in the answer counts as 0.
    QMap<QString, int> geometry;
    for (const QString& line : xdotool({"getactivewindow", "getwindowgeometry", "--shell"}).split(u'\n'))
        geometry.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    xdotool({"mousemove", QString::number(geometry["X"] + geometry["WIDTH"] / 4),
             QString::number(geometry["Y"] + geometry["HEIGHT"] / 2), "click", "1"});
}

QString freePort()
{
    // Listening without a port number lets the system choose a free one. The server closes on
    // return, which frees the number for the program to listen on.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QString::number(server.serverPort());
}

/// Where the program finds a screen: on the virtual one of the tests, nowhere (as over a remote shell), on
/// an X display or in a Wayland session that does not answer, or in memory only.
enum class Screen
{
    Present,
    Absent,
    Unreachable,
    WaylandGone,
    Offscreen
};

QProcessEnvironment environmentFor(Screen screen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (screen != Screen::Present) {
        // The tests run on a screen themselves, and the program would inherit it through any of
        // these. They all have to go before the switch sets what the case needs.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(name);
    }
    switch (screen) {
    case Screen::Present:
        // Not simply the inherited value: while a LosableScreen exists, display names that one.
        environment.insert("DISPLAY", display);
        break;
    case Screen::Unreachable:
        environment.insert("DISPLAY", ":65000");
        break;
    case Screen::WaylandGone:
        // Qt considers the session type when it chooses a platform, so the name of the display
        // alone would not make this a Wayland session.
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("WAYLAND_DISPLAY", "wayland-65000");
        break;
    case Screen::Offscreen:
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        break;
    case Screen::Absent:
        // Taking the variables away was all that this case needs.
        break;
    }
    return environment;
}

/// Where the program's standard output goes: to the test, to a file, to a disk that is full, nowhere as it
/// is closed, or nowhere with standard input closed as well, so that the next pipe that the program makes
/// could take both numbers.
enum class Output
{
    Read,
    File,
    FullDisk,
    Closed,
    ClosedWithInput
};

// Must be called before the program starts, because QProcess applies the redirection and the
// modifier only as it launches the child.
void sendOutput(QProcess& program, Output output, const QString& file)
{
    switch (output) {
    case Output::Read:
        break;
    case Output::File:
        program.setStandardOutputFile(file);
        break;
    case Output::FullDisk:
        // A Linux device on which each write fails with ENOSPC, as on a disk without room.
        program.setStandardOutputFile("/dev/full");
        break;
    case Output::Closed:
        // The modifier runs in the child, after QProcess has connected its pipes and before the
        // program is loaded. The program thus begins with no descriptor 1, while the test keeps
        // its own.
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        break;
    case Output::ClosedWithInput:
        // A new descriptor gets the lowest free number, so with 0 and 1 both free a pipe can land
        // exactly where an answer would be written.
        program.setChildProcessModifier([] {
            ::close(STDIN_FILENO);
            ::close(STDOUT_FILENO);
        });
        break;
    }
}

/// Returns the names in @p directory, hidden ones too.
QStringList entries(const QDir& directory)
{
    // The tests compare two such lists to show that a run has left nothing behind, so sockets and
    // other special files have to count too.
    return directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

/// Returns the name of a comment file that a program left as it died.
QString leftComment()
{
    QProcess dead;
    dead.start("true", QStringList());
    dead.waitForFinished(patience);
    const QString name = "_cvs_commit_" + Util::user() + "_1300000000_%1_a1B2c3.tmp";
    return name.arg(dead.processId());
}

/// A virtual screen with a window manager, which a test may take away from the program on it, as when the
/// X server dies or a forwarded connection drops. Meanwhile it is the one that the tests use.
class LosableScreen
{
public:
    LosableScreen()
    {
        // With -displayfd, Xvfb picks a free display number itself and writes it to the given
        // descriptor, here its standard output, once it is ready. The line thus serves both as the
        // name and as the sign that clients may connect: "5" becomes ":5".
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        EVENTUALLY(m_server.canReadLine());
        display = ':' + QString::fromLatin1(m_server.readLine().trimmed());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        // Keeps openbox away from the configuration and the cache of the user who runs the tests.
        environment.insert("XDG_CONFIG_HOME", m_scratch.path());
        environment.insert("XDG_CACHE_HOME", m_scratch.path());
        m_manager.setProcessEnvironment(environment);
        // openbox runs the startup command when it is up, so its line of output shows that windows
        // are being managed. Without a manager, xdotool could not ask for the active window.
        m_manager.start("openbox", {"--sm-disable", "--startup", "echo managing"});
        EVENTUALLY(m_manager.canReadLine());
    }

    ~LosableScreen()
    {
        // Comes first, so that from here on xdotool and new programs use the tests' own screen
        // again. A test may have called lose() already; the second call finds no process and
        // returns at once. The window manager is not killed, as it ends by itself when its
        // connection breaks.
        display = qEnvironmentVariable("DISPLAY");
        lose();
        m_manager.waitForFinished(patience);
    }
    Q_DISABLE_COPY_MOVE(LosableScreen)

    void lose()
    {
        // Killed rather than asked to end, so that the clients see their connection break without
        // notice.
        m_server.kill();
        m_server.waitForFinished(patience);
    }

private:
    // Declared before the processes and so destroyed after them: openbox may use the directory
    // until it ends.
    QTemporaryDir m_scratch;
    QProcess m_server;
    QProcess m_manager;
};

// What revisions() returns after a complete commit: for both files the working copy and the
// repository agree on the new revision. A commit cut off after its first directory would leave
// "b/y" at an older one.
const QStringList whole{"a/x 1.2 1.2", "b/y 1.2 1.2"};

/// Tells whether the process @p process runs a thread called @p name.
bool runsThread(qint64 process, const QString& name)
{
    // Linux lists each thread of a process as a directory here, whose file comm holds the name and
    // a newline. A thread that ends between the listing and the opening is passed over, and a
    // process that is gone has no threads to list, which gives false. The kernel keeps only 15
    // characters of a name, so a longer one would not be found.
    const QDir tasks(QString("/proc/%1/task").arg(process));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toUtf8())
            return true;
    }
    return false;
}

QStringList commentFiles()
{
    return QDir::temp().entryList({"_cvs_commit_*"}, QDir::Files);
}

/// The program as a process of its own.
class Program : public QProcess
{
public:
    // The process starts within the constructor, so all that shapes it has to be passed in. By
    // default its standard error goes straight to that of the test, and readAll() returns standard
    // output only; a test that examines the errors passes SeparateChannels. Destroying the object
    // kills a program that still runs, so a test that fails early leaves none behind.
    explicit Program(const QStringList& arguments, const QString& directory = {},
                     Screen screen = Screen::Present, ProcessChannelMode channels = ForwardedErrorChannel)
    {
        setWorkingDirectory(directory);
        setProcessEnvironment(environmentFor(screen));
        setProcessChannelMode(channels);
        start(QUORLEND_PROGRAM, arguments);
    }

    [[nodiscard]] bool endsWell()
    {
        // The state is asked first because waitForFinished() returns false for a process that has
        // already ended. A program that dies of a signal does not pass, as its exit status is then
        // CrashExit.
        return (state() == NotRunning || waitForFinished(patience)) && exitStatus() == NormalExit &&
               exitCode() == 0;
    }
};

/// Commits the whole of the working copy that @p program shows, by keys, and returns once cvs has written
/// part of it.
void commitAll(const Program& program, const PausingRepository& repository)
{
    // Relies on a working copy called "mine", as the title shows the name of the directory.
    EVENTUALLY(activeTitle().startsWith("mine - Quorlend"));
    const QString process = QString::number(program.processId());
    // An empty answer still splits into one empty piece and so counts as 1. A count of 2 therefore
    // means that a second window, the menu, is really there.
    const auto windows = [&process] {
        return xdotool({"search", "--onlyvisible", "--pid", process}).split(u'\n').size();
    };
    // Gives the file browser the focus, so that the Menu key opens its context menu and not that
    // of another part of the window.
    clickIntoTheBrowser();
    xdotool({"key", "Menu"});
    EVENTUALLY_COMPARE(windows(), 2);
    // In a menu that has just opened, Up wraps round to the last entry. The title that is awaited
    // next proves that this entry was the one for the commit.
    xdotool({"key", "Up", "Return"});
    EVENTUALLY(activeTitle().startsWith("Commit Directory - Quorlend"));
    xdotool({"key", "Return"});
    EVENTUALLY(repository.hasPaused());
}

} // namespace

// Qt Test keeps the columns of a data table as QVariant, which needs these types declared. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(Output)

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each row of a data table as well as before each plain test, so no
    // run begins with what the one before it has saved.
    void init() { RunningProgram::forgetSettings(); }

    void answersWithoutAWindow_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<Output>("output");
        QTest::addColumn<QByteArray>("answer");
        // An empty failure stands for success; otherwise it is the system's text for the error
        // that writing meets, which ends the message of the program.
        QTest::addColumn<QByteArray>("failure");
        const QByteArray help("Usage: \n  quorlend [options] [file]\n");
        const QByteArray version("\nQuorlend: 1.6.3\n");
        const QByteArray full("No space left on device");
        const QByteArray closed("Bad file descriptor");
        QTest::newRow("help") << "--help" << Screen::Present << Output::Read << help << QByteArray();
        QTest::newRow("help, no display")
            << "--help" << Screen::Absent << Output::Read << help << QByteArray();
        QTest::newRow("help, unreachable display")
            << "-h" << Screen::Unreachable << Output::Read << help << QByteArray();
        QTest::newRow("version") << "--version" << Screen::Present << Output::Read << version << QByteArray();
        QTest::newRow("version, no display")
            << "--version" << Screen::Absent << Output::Read << version << QByteArray();
        QTest::newRow("version, unreachable display")
            << "-v" << Screen::Unreachable << Output::Read << version << QByteArray();
        QTest::newRow("help into a file")
            << "--help" << Screen::Absent << Output::File << help << QByteArray();
        QTest::newRow("version into a file")
            << "-v" << Screen::Present << Output::File << version << QByteArray();
        QTest::newRow("help onto a full disk")
            << "--help" << Screen::Present << Output::FullDisk << help << full;
        QTest::newRow("version onto a full disk, no display")
            << "--version" << Screen::Absent << Output::FullDisk << version << full;
        QTest::newRow("help, output closed") << "-h" << Screen::Absent << Output::Closed << help << closed;
        QTest::newRow("version, output closed, unreachable display")
            << "--version" << Screen::Unreachable << Output::Closed << version << closed;
        QTest::newRow("help, input and output closed")
            << "--help" << Screen::Present << Output::ClosedWithInput << help << closed;
        QTest::newRow("version, input and output closed")
            << "-v" << Screen::Absent << Output::ClosedWithInput << version << closed;
    }
    void answersWithoutAWindow()
    {
        QFETCH(QString, flag);
        QFETCH(Screen, screen);
        QFETCH(Output, output);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, failure);
        const QTemporaryDir scratch;
        const QString file = scratch.filePath("answer");
        QProcess program;
        program.setProcessEnvironment(environmentFor(screen));
        sendOutput(program, output, file);
        program.start(QUORLEND_PROGRAM, {flag});
        QVERIFY(program.waitForFinished(patience));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The column failure decides both the exit code and the message. With output closed, the
        // code is 1 and the line ends in "standard output: Bad file descriptor". Standard error is
        // compared as a whole, so one more warning, for instance about the display, would fail the
        // row.
        QCOMPARE(program.exitCode(), failure.isEmpty() ? 0 : 1);
        QCOMPARE(program.readAllStandardError(),
                 failure.isEmpty()
                     ? QByteArray()
                     : "quorlend: cannot write the answer to standard output: " + failure + '\n');

        // Only the rows that write into a file create it. For a full disk or a closed output the
        // opening fails and the text stays empty, as the last comparison expects: the answer must
        // be there exactly when it could be delivered.
        QFile written(file);
        const QByteArray read = output == Output::Read              ? program.readAllStandardOutput()
                                : written.open(QIODevice::ReadOnly) ? written.readAll()
                                                                    : QByteArray();
        QCOMPARE(read.contains(answer), output == Output::Read || output == Output::File);
    }

    void refusesAPortThatIsNone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QByteArray>("refusal");
        const QStringList word{"--server-port", "abc"};
        const QByteArray invalid = "invalid value 'abc'";
        QTest::newRow("a word, display") << word << Screen::Present << invalid;
        QTest::newRow("a word, no display") << word << Screen::Absent << invalid;
        QTest::newRow("a word, unreachable display") << word << Screen::Unreachable << invalid;
        QTest::newRow("negative, display")
            << QStringList{"--server-port", "-1"} << Screen::Present << QByteArray("invalid value '-1'");
        QTest::newRow("negative and joined, no display")
            << QStringList{"--server-port=-1"} << Screen::Absent << QByteArray("invalid value '-1'");
        QTest::newRow("none, display")
            << QStringList{"--server-port"} << Screen::Present << QByteArray("missing value");
        // An option that follows is not taken for the value, so this counts as a missing port and
        // not as an invalid "--replace".
        QTest::newRow("none before a file, unreachable display")
            << QStringList{"--server-port", "--replace", "file"} << Screen::Unreachable
            << QByteArray("missing value");
    }
    void refusesAPortThatIsNone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Screen, screen);
        QFETCH(QByteArray, refusal);
        QProcess program;
        program.setProcessEnvironment(environmentFor(screen));
        // The same refusal is expected with a display, without one and with one that does not
        // answer, so the port has to be checked before a display is opened.
        program.start(QUORLEND_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(patience));
        QVERIFY(program.exitStatus() == QProcess::NormalExit && program.exitCode() != 0);
        QCOMPARE(program.readAllStandardError(),
                 "quorlend: " + refusal + " for option --server-port: a port is a number from 1 to 65535\n");
        QCOMPARE(program.readAllStandardOutput(), "");
        // A refused start must end before it writes any settings.
        QVERIFY(!QFile::exists(QDir::home().filePath(".quorlendrc")));
    }

    void saysWhenThereIsNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QByteArray>("named");
        const QByteArray none = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        const QByteArray unreachable = "DISPLAY is \":65000\"";
        const QByteArray wayland = "WAYLAND_DISPLAY is \"wayland-65000\"";
        QTest::newRow("nothing, no display") << QStringList() << Screen::Absent << none;
        QTest::newRow("nothing, unreachable display") << QStringList() << Screen::Unreachable << unreachable;
        QTest::newRow("nothing, Wayland display gone") << QStringList() << Screen::WaylandGone << wayland;
        QTest::newRow("a directory, no display") << QStringList{"work"} << Screen::Absent << none;
        QTest::newRow("a file, unreachable display")
            << QStringList{"work/a"} << Screen::Unreachable << unreachable;
        QTest::newRow("a directory, Wayland display gone")
            << QStringList{"work"} << Screen::WaylandGone << wayland;
        // The option is unknown, and yet the first line has to be about the display.
        QTest::newRow("an unknown option, no display")
            << QStringList{"--frobnicate"} << Screen::Absent << none;
        QTest::newRow("replace, unreachable display")
            << QStringList{"--replace"} << Screen::Unreachable << unreachable;
        QTest::newRow("no server, no display")
            << QStringList{"--no-server", "work"} << Screen::Absent << none;
    }
    void saysWhenThereIsNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Screen, screen);
        QFETCH(QByteArray, named);
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("work/a", "");
        const WorkingCopy temporary(QDir::tempPath());
        const QString left = leftComment();
        temporary.write(left, "why");
        // Both lists are taken after the test has made its own files, among them the directory top
        // and the comment file. Later differences can then only come from the program. The comment
        // file has to survive too: a start that finds no display must not tidy up.
        const QStringList home = entries(QDir::home());
        const QStringList temporaryFiles = entries(QDir::temp());

        // An instance that runs, as far as the start can tell.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QStringList port{"--server-port", QString::number(server.serverPort())};

        QProcess program;
        program.setWorkingDirectory(top.path());
        program.setProcessEnvironment(environmentFor(screen));
        program.start(QUORLEND_PROGRAM, port + arguments);
        QVERIFY(program.waitForFinished(patience));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QList<QByteArray> said = program.readAllStandardError().split('\n');
        // Only the first line is compared, as others may follow it. Without any variable set it
        // ends in "(neither DISPLAY nor WAYLAND_DISPLAY is set)".
        QCOMPARE(said.first(), "quorlend: cannot open a display (" + named + ')');
        QCOMPARE(program.readAllStandardOutput(), "");

        QCOMPARE(entries(QDir::home()), home);
        QCOMPARE(entries(QDir::temp()), temporaryFiles);
        // The system queues a connection even if nobody accepts it, and the program has ended by
        // now, so there is nothing to wait for. A connection here would mean that the program had
        // turned to the other instance before it looked for a display.
        QVERIFY(!server.waitForNewConnection(0));
        QFile::remove(temporary.file(left));
    }

    void startsWithoutADisplayWhereQtNeedsNone()
    {
        const WorkingCopy home(QDir::homePath());
        home.write("project/a", "");
        const WorkingCopy temporary(QDir::tempPath());
        const QString left = leftComment();
        temporary.write(left, "why");

        // The start removes what a dead program left once it has made its window.
        Program program({"--no-server", home.file("project")}, {}, Screen::Offscreen,
                        QProcess::SeparateChannels);
        // There is no window on a screen whose title could be awaited, so the vanished file is the
        // sign that the start has come far enough for the signal.
        EVENTUALLY(!QFile::exists(temporary.file(left)));
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.endsWell());
        QVERIFY(RunningProgram::hasSavedAll(home.file("project")));
        QVERIFY(!program.readAllStandardError().contains("cannot open a display"));
    }

    void endsAnInstanceFromWhereThereIsNoDisplay()
    {
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("first/a", "");
        const QStringList server{"--server-port", freePort()};

        // With no instance on the port there is nothing to end, which counts as success and prints
        // nothing, even though the display does not answer.
        Program alone(server + QStringList{"--abort"}, {}, Screen::Unreachable);
        QVERIFY(alone.endsWell());
        QCOMPARE(alone.readAll(), "");

        // An instance belongs to the display that its environment names, here none; it is shown on the
        // tests' screen all the same.
        const QStringList screen{"-display", qEnvironmentVariable("DISPLAY")};
        Program running(server + screen, tree.file("first"), Screen::Absent);
        EVENTUALLY(activeTitle().startsWith("first - Quorlend"));
        // Started without a display like the instance that it is to end, since the two have to
        // agree on that to find each other.
        Program ending(server + QStringList{"-q"}, {}, Screen::Absent);
        QVERIFY(ending.endsWell());
        QCOMPARE(ending.readAll(), "");
        QVERIFY(running.endsWell());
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

        // A name of nothing is refused at once: the key that closes the refusal would answer a question.
        QVERIFY(Program(server + QStringList{"nosuch"}, tree.file("second")).endsWell());
        // The second process has ended well although its file does not exist: the running instance
        // shows the refusal, in a box whose title begins with the plain name of the program.
        EVENTUALLY(activeTitle().startsWith("Quorlend"));
        xdotool({"key", "Return"});
        EVENTUALLY(activeTitle().startsWith("first - Quorlend"));
        const QString process = QString::number(running.processId());
        QCOMPARE(xdotool({"search", "--onlyvisible", "--pid", process}).split(u'\n').size(), 1);

        // The name is relative and exists only in "second", where this process starts. It must be
        // resolved there and not in the directory of the running instance, as the title shows once
        // Return has answered the question.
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
        // Passes only if the program catches the signal and leaves by itself with code 0; the
        // default action would end it as a crash.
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
        commitAll(program, repository);

        ::kill(static_cast<pid_t>(program.processId()), number);
        // The commit is still held here, so the program cannot end yet. Releasing it before this
        // title has appeared could let the wait pass unseen.
        EVENTUALLY(activeTitle().startsWith("Waiting for cvs commit - Quorlend"));
        repository.goOn();
        QVERIFY(program.endsWell());
        QCOMPARE(program.readAll(), "");
        // Compared at once, without polling: the program may end only after cvs has, so the commit
        // must be complete by now.
        QCOMPARE(repository.revisions(mine), whole);
        QCOMPARE(repository.locks(), QStringList());
    }

    void aLostDisplaySavesAndEnds_data()
    {
        QTest::addColumn<bool>("committing");
        QTest::addColumn<int>("files");
        QTest::newRow("idle") << false << 0;
        QTest::newRow("while a directory is listed") << false << 100'000;
        QTest::newRow("while a commit writes") << true << 0;
    }
    void aLostDisplaySavesAndEnds()
    {
        QFETCH(bool, committing);
        QFETCH(int, files);
        const PausingRepository repository;
        const WorkingCopy mine = repository.changedCopy("mine");
        // So many files keep the listing busy long enough for the screen to vanish in the middle
        // of it. The other rows have 0 and create none.
        for (int file = 0; file < files; ++file)
            QVERIFY(QFile(mine.file(QString::number(file))).open(QIODevice::WriteOnly));
        // Has to exist before the program, which takes its display from it, and is destroyed after
        // it, as locals go in reverse order.
        LosableScreen screen;
        Program program({"--no-server", mine.directory()}, {}, Screen::Present, QProcess::SeparateChannels);
        if (committing)
            commitAll(program, repository);
        else
            EVENTUALLY(activeTitle().startsWith("mine - Quorlend"));
        // Makes sure that the listing has begun and has not ended when the screen goes.
        if (files > 0)
            EVENTUALLY(runsThread(program.processId(), "FileThread"));

        screen.lose();
        QVERIFY(program.waitForFinished(patience));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The lost display counts as a failure, so the code is 1, but the exit is an orderly one
        // and the settings have to be saved all the same.
        QCOMPARE(program.exitCode(), 1);
        const QList<QByteArray> said = program.readAllStandardError().trimmed().split('\n');
        QVERIFY2(said.last().endsWith("The X11 connection broke (error 1). Did the X11 server die?"),
                 said.last());
        QVERIFY(RunningProgram::hasSavedAll(mine.directory()));

        // The program is gone while cvs still waits in the hook. Once released, cvs finishes on
        // its own time, so its results have to be polled for.
        if (committing) {
            repository.goOn();
            EVENTUALLY_COMPARE(repository.revisions(mine), whole);
            EVENTUALLY_COMPARE(repository.locks(), QStringList());
        }
    }

    void aCommitOutlivesTheProgram_data()
    {
        QTest::addColumn<bool>("askedToQuit");
        QTest::newRow("killed") << false;
        QTest::newRow("killed while it waits to quit") << true;
    }
    void aCommitOutlivesTheProgram()
    {
        QFETCH(bool, askedToQuit);
        const PausingRepository repository;
        const WorkingCopy mine = repository.changedCopy("mine");
        qint64 killed = 0;
        {
            Program program({"--no-server", mine.directory()});
            commitAll(program, repository);
            // Kept in a variable of its own because the name of the comment file further down
            // needs it, when the object no longer exists.
            killed = program.processId();
            if (askedToQuit) {
                // As a session manager does that has waited long enough.
                ::kill(static_cast<pid_t>(killed), SIGTERM);
                EVENTUALLY(activeTitle().startsWith("Waiting for cvs commit - Quorlend"));
            }
            ::kill(static_cast<pid_t>(killed), SIGKILL);
            QVERIFY(program.waitForFinished(patience));
        }
        // SIGKILL leaves no chance to save. Settings are there only in the row that sent SIGTERM
        // first, which shows that the program saves before it waits for the commit and not after.
        QCOMPARE(RunningProgram::hasSavedAll(mine.directory()), askedToQuit);
        repository.goOn();
        EVENTUALLY_COMPARE(repository.revisions(mine), whole);
        EVENTUALLY_COMPARE(repository.locks(), QStringList());

        // The next start removes a comment that the dead program left, but not one of a program that runs.
        const WorkingCopy temporary(QDir::tempPath());
        const QString name = "_cvs_commit_" + Util::user() + "_1300000000_%1_a1B2c3.tmp";
        // The two names differ only in the process number: one belongs to the program killed
        // above, the other to this test, which is running.
        temporary.write(name.arg(killed), "why");
        temporary.write(name.arg(QCoreApplication::applicationPid()), "why not");
        Program next({"--no-server", mine.directory()});
        EVENTUALLY(activeTitle().startsWith("mine - Quorlend"));
        // The whole list is compared, so any other file of this pattern in the temporary directory
        // would fail the test as well.
        QCOMPARE(commentFiles(), QStringList(name.arg(QCoreApplication::applicationPid())));
        xdotool({"key", "alt+F4"});
        QVERIFY(next.endsWell());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included after it.
QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"

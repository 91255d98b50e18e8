/*
 * Checks the parsing of the command line and how the application core acts on it: which options
 * end the program early, which values are refused, how configuration changes spread and how the
 * identity of an instance is formed. Most tests are tables of command lines, which calledWith()
 * turns into arguments. outputOf() collects what is printed meanwhile, so that the comparison runs
 * after the stream is restored. Options and debug level are shared by the whole process, so tests
 * that change them to special values put them back.
 */
#include "CapturedOutput.h"
#include "ScratchDirectory.h"
#include "foundation/DebugOutput.h"
#include "foundation/Util.h"
#include "foundation/server/ApplicationId.h"
#include "support/TestApplication.h"

#include <QTest>

namespace {

// Puts "test" in front as the program name and splits at each space, so no single argument can
// contain one.
CommandLineArguments calledWith(const QString& arguments)
{
    return QStringList{"test"} + arguments.split(u' ');
}

// Notes the tab size at each update. Following the configuration calls update() once right away,
// so the list starts with the value in force at that time.
struct Follower : QObject
{
    Follower() { Singleton::followConfiguration(this, &Follower::update); }
    void update() { tabSizes.append(OptionStore::get().get<int>("TAB_SIZE")); }

    QList<int> tabSizes;
};

} // namespace

/// What the process is started with, and the application core that acts on it.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<QString>("warning");
        // The normalized form has its own order of options, whatever the order given, and spells
        // out short names.
        QTest::newRow("short names") << "-r -v file"
                                     << "--version --replace file"
                                     << "";
        QTest::newRow("value follows") << "--server-port 1 file"
                                       << "--server-port 1 file"
                                       << "";
        QTest::newRow("value joined") << "--server-host=é"
                                      << "--server-host é"
                                      << "";
        // With nothing after the '=', the next argument becomes the value.
        QTest::newRow("nothing joined") << "--server-port= 1"
                                        << "--server-port 1"
                                        << "";
        // Without a leading dash, '=' is just part of a file name.
        QTest::newRow("= in file names") << "a=b.txt a=b=c"
                                         << "a=b.txt a=b=c"
                                         << "";
        // "-r" is not swallowed as the missing value but still takes effect as a switch.
        QTest::newRow("value missing") << "--server-port -r"
                                       << "--replace"
                                       << "expected argument of type integer after option --server-port\n";
        // Only the files after the last switch count, so "a" is dropped with a warning.
        QTest::newRow("file before a switch") << "a -r b"
                                              << "--replace b"
                                              << "are discarded: \n  a\n";
        // After the "-" switches are ignored with a warning, together with their values: the 1
        // does not turn into a file. In return "a", given before the "-", is kept.
        QTest::newRow("switches after -") << "a - -r --server-port 1 b"
                                          << "a b"
                                          << "tag -r appears after";
        QTest::newRow("- twice") << "- - a"
                                 << "a"
                                 << "appears multiple times";
        QTest::newRow("flag with a value") << "a --help=1"
                                           << "a"
                                           << "unrecognized option --help\n";
        QTest::newRow("two =") << "--server-host=a=b c"
                               << "c"
                               << "is ill-formed";
    }

    void parses()
    {
        QFETCH(QString, given);
        QFETCH(QString, normalized);
        QFETCH(QString, warning);
        // The parser comes with arguments of its own. None of them may show up in the results
        // below, so each parse has to start from scratch.
        CommandLineParser parser =
            TestApplication().commandLineParser(calledWith("-q --server-host old stale"));

        // With true as second argument the parser stays silent, even for the rows that expect a
        // warning.
        QCOMPARE(outputOf([&] { parser.parse(calledWith(given), true); }), "");
        QCOMPARE(parser.arguments().join(u' '), "test " + normalized);

        const QString output = outputOf([&] { parser.parse(calledWith(given), false); });
        QVERIFY2(warning.isEmpty() ? output.isEmpty() : output.contains(warning), qPrintable(output));
    }

    void takesTheArgumentsOfMain()
    {
        const char* const argv[] = {"test", "", "日本é.txt", nullptr};
        // The count of 4 includes the closing null pointer. It is left out, as is the empty
        // argument, and the name outside ASCII comes through intact.
        QCOMPARE(QStringList(CommandLineArguments(4, argv)), QStringList({"test", "日本é.txt"}));
    }

    void alignsTheHelp()
    {
        CommandLineParser parser;
        parser.setGroup(CommandLineParser::qtGroupName);
        parser.registerOption("-style", "string", "looks");
        parser.registerFlag("--all", "everything");
        parser.registerFlag(CommandLineParser::Tag("--zip", "-z"), "packs");
        // As long as there is just one group, its heading is the plain "Options:". With a second
        // one below, it becomes "Qt Options:".
        QVERIFY(outputOf([&] { parser.usage(); }).startsWith("\nOptions:\n"));

        parser.setGroup(CommandLineParser::applicationGroupName);
        // The tag is taken already, so this is ignored: the help lists "--all" once, with its
        // first description.
        parser.registerFlag("--all", "a second time");
        parser.registerFlag("--one", "first");
        // The application's group comes first, though it was registered last. Columns are aligned
        // within a group: the Qt descriptions start at 18 characters after the indent, 9 for "-z,
        // --zip", 1 space, 6 for "string" and 2 spaces.
        QCOMPARE(outputOf([&] { parser.usage(); }),
                 "\nApplication Options:\n"
                 "  --one  first\n"
                 "\nQt Options:\n"
                 "  -z, --zip         packs\n"
                 "  --all             everything\n"
                 "  -style    string  looks\n"
                 "\nSpecial tag \"-\" can be added to separate options from the last list of arguments\n"
                 " (e.g. list of files to be opened)\n");
    }

    void someFlagsNeedNoServer_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("runs");
        // Help takes precedence, wherever it stands, and the version is not printed.
        QTest::newRow("help wins") << "--version --help"
                                   << "Usage: \n  test [options]\n"
                                   << false;
        QTest::newRow("version") << "-v" << QString("Qt: %1\nTest: 1.0\n").arg(qVersion()) << false;
        QTest::newRow("no server") << "--no-server"
                                   << "" << true;
    }

    void someFlagsNeedNoServer()
    {
        QFETCH(QString, given);
        TestApplication application(calledWith(given));
        bool runs = false;
        QTEST(outputOf([&] { runs = application.initApplicationManager(); }), "output");
        QTEST(runs, "runs");
        QVERIFY(!application.hasApplicationManager());

        // realizeWidget() has to return the opposite of runs: false after "--no-server", true
        // after the help or the version.
        const bool wasRealized = !application.realizeWidget();
        QCOMPARE(wasRealized, runs);
    }

    void onlyWhatMayShowAWindowNeedsADisplay_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("mayShowWindow");
        QTest::newRow("a file") << "file" << true;
        QTest::newRow("help") << "file -h" << false;
        QTest::newRow("version") << "--no-server --version" << false;
        // A refused port ends the program with a message on standard error, so no display is
        // needed for it.
        QTest::newRow("refused") << "--server-port abc" << false;
        QTest::newRow("refused, as nothing follows") << "--server-port" << false;
        QTest::newRow("abort") << "-q" << false;
        // Aborting alone needs no window, but together with "--replace" or "--no-server" the
        // program may go on to show one.
        QTest::newRow("abort and replace") << "--abort --replace" << true;
        QTest::newRow("abort without a server") << "--abort --no-server" << true;
        // Behind the "-" this is no longer a switch, so it does not count as an abort.
        QTest::newRow("after the delimiter") << "- --abort" << true;
    }

    void onlyWhatMayShowAWindowNeedsADisplay()
    {
        QFETCH(QString, given);
        // Called without an application object, as the decision rests on the arguments alone.
        QTEST(BaseCoreApplication::mayShowWindow(calledWith(given)), "mayShowWindow");
    }

    void refusesAPortThatIsNone_data()
    {
        QTest::addColumn<QString>("given");
        // Holds the offending value, the marker for a missing one, or a null string if the port is
        // accepted.
        QTest::addColumn<QString>("refused");
        const QString missing = "missing value";
        QTest::newRow("word") << "--server-port abc"
                              << "abc";
        QTest::newRow("too large") << "--server-port 70000"
                                   << "70000";
        QTest::newRow("one too large") << "--server-port 65536"
                                       << "65536";
        QTest::newRow("zero") << "--server-port 0"
                              << "0";
        QTest::newRow("number and more") << "--server-port 80x"
                                         << "80x";
        // "-1" is taken as the value in spite of its dash, while "--replace" below counts as a
        // switch and leaves the value missing.
        QTest::newRow("negative") << "--server-port -1"
                                  << "-1";
        QTest::newRow("negative, joined") << "--server-port=-1"
                                          << "-1";
        QTest::newRow("nothing after it") << "--server-port" << missing;
        QTest::newRow("a switch after it") << "--server-port --replace" << missing;
        // The last mention decides, so the earlier bad value does no harm.
        QTest::newRow("refused, then given") << "--server-port -1 --server-port 80" << QString();
        QTest::newRow("smallest") << "--server-port 1" << QString();
        QTest::newRow("largest") << "--server-port=65535" << QString();
    }

    void refusesAPortThatIsNone()
    {
        QFETCH(QString, given);
        QFETCH(QString, refused);
        const ScratchDirectory scratch;
        OptionStore::setFile(scratch / "rc");
        QString error;
        {
            // The inner block ends the application before the options file is changed and
            // inspected.
            TestApplication application(calledWith("--no-server " + given));
            bool runs = false;
            error = outputOf([&] { runs = application.initApplicationManager(); }, stderr);
            QCOMPARE(runs, refused.isNull());
            QCOMPARE(application.exitCode() != 0, !refused.isNull());
        }
        // Lets go of the file before the scratch directory disappears.
        OptionStore::setFile({});

        const QString rule = "for option --server-port: a port is a number from 1 to 65535\n";
        // For "80x" this gives "test: invalid value '80x' for option --server-port: a port is a
        // number from 1 to 65535".
        const QString message = refused == "missing value" ? "test: missing value " + rule
                                                           : "test: invalid value '" + refused + "' " + rule;
        QCOMPARE(error, refused.isNull() ? QString() : message);
        // A refused start must not leave an options file behind, while an accepted one does write
        // it.
        QCOMPARE((scratch / "rc").exists(), refused.isNull());
    }

    void changesOfConfigurationAreFollowed()
    {
        // No application exists yet, so this is the default value, noted by the update on
        // construction.
        QCOMPARE(Follower().tabSizes, QList{2});

        TestApplication application;
        const Follower follower;
        application.configure("TAB_SIZE", 4);
        QCOMPARE(follower.tabSizes, QList({2, 4}));

        application.configure("DEBUG_LEVEL", -1);
        QCOMPARE(DebugOutput::level(), -1);
        // The level is shared by the process and would silence later tests.
        DebugOutput::setLevel(0);
    }

    void lastWordsReachTheOptionsFile()
    {
        const ScratchDirectory scratch;
        OptionStore::setFile(scratch / "rc");
        {
            const TestApplication application;
            // The signal comes as the application is destroyed at the end of the block. An option
            // set that late must still get into the file.
            connect(&application, &TestApplication::saveConfiguration, this,
                    [] { OptionStore::get().set("LAST_WORDS", 1); });
        }
        OptionStore::setFile({});
        QVERIFY(scratch.read("rc").contains("LAST_WORDS"));
    }

    void theEnvironmentMakesTheIdentity()
    {
        for (const char* name : {"USERNAME", "USER", "DISPLAY"})
            qunsetenv(name);
        // Without any of the variables the user gets a fallback name, and the display counts as
        // the local one, "0.0".
        QCOMPARE(Server::ApplicationId("Test").user(), "unknown user@0.0");

        // A second start from a remote shell, which names no display, finds the instance on the local one.
        for (const char* local : {":0", "unix:0", ":0.0"}) {
            qputenv("DISPLAY", local);
            QCOMPARE(Server::ApplicationId("Test").user(), "unknown user@0.0");
        }
        qputenv("DISPLAY", ":1");
        // A local display without a screen number gets ".0" added, so ":1" and ":1.0" would not
        // make two identities.
        QCOMPARE(Server::ApplicationId("Test").user(), "unknown user@1.0");

        qputenv("USER", "zoé");
        qputenv("DISPLAY", "host:1.0");
        QCOMPARE(Server::ApplicationId("Test").user(), "zoé@host1.0");
        // For a display on another host nothing is added, and only the colon is dropped.
        qputenv("DISPLAY", "host:1");
        QCOMPARE(Server::ApplicationId("Test").user(), "zoé@host1");

        // USERNAME goes before USER, and being set is enough: its empty value wins over "zoé".
        qputenv("USERNAME", "");
        QCOMPARE(Util::user(), "");
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"

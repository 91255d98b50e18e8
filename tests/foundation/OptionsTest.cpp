/*
 * Tests single option values, the table that holds them, and the file that stores the table. The
 * table and the name of its file belong to the whole process, so a test that uses the file first
 * points OptionStore to a scratch directory and then calls restart(). A round trip writes the
 * table, calls restart() to forget it as a new process would, and reads it back.
 */
#include "CapturedOutput.h"
#include "ScratchDirectory.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"

#include <QScopeGuard>
#include <QTest>

#include <array>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The stream operator writes each value with its flags in binary, so one comparison covers values,
// order and flags.
QString listed(const Option::List& values)
{
    QString text;
    QTextStream stream(&text);
    stream << values;
    return text;
}

/// Puts the table of the process back to how a new start finds it.
Options& restart()
{
    // Assigns to the existing table, so references from earlier calls stay valid and see the new
    // content. Several tests rely on that when they restart a second time.
    OptionStore::get() = Options();
    OptionStore::get().installDefaultOptions();
    return OptionStore::get();
}

} // namespace

/// Option values, their table, and its file.
class OptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesHaveOneTextForm()
    {
        QCOMPARE(Option().set(true).raw(), "1");
        QCOMPARE(Option().set(-12).raw(), "-12");
        QCOMPARE(Option().set("é b").raw(), "é b");
        // The fourth number is the alpha value, 255 for an opaque colour: ff, fd, d4 become 255,
        // 253, 212.
        QCOMPARE(Option().set(QColor("#fffdd4")).raw(), "255,253,212,255");

        QCOMPARE(Option("2").get<bool>(), true);
        // A leading zero does not mean octal, which would give 8.
        QCOMPARE(Option("010").get<int>(), 10);
        QCOMPARE(Option("abc").get<int>(), 0);
        // The largest 32-bit unsigned value, which a detour through int would lose.
        QCOMPARE(Option("4294967295").get<uint>(), 4294967295U);
        QCOMPARE(Option("1.5").get<double>(), 1.5);
        // Reading as a string stops at the first blank, while raw() above returns the whole text.
        QCOMPARE(Option("é b").get<QString>(), "é");
        QCOMPARE(Option("10,20,30").get<QColor>(), QColor(10, 20, 30));
        QCOMPARE(Option("10,20,30,40").get<QColor>(), QColor(10, 20, 30, 40));
        QCOMPARE(Option("red").get<QColor>(), QColor(Qt::red));
        // Two numbers are no colour; it takes three, or four with alpha.
        QVERIFY(!Option("10,20").get<QColor>().isValid());
    }

    void aSpecialOptionHasOneCurrentValue()
    {
        Options options;
        // A special option accepts values only after keep() has introduced it.
        QVERIFY(!options.add("PATH", Option("a")));

        options.keep("PATH");
        for (const char* value : {"a", "b", "c"})
            QVERIFY(options.add("PATH", Option(value)));
        // Calling keep() again does not drop the values that are already there.
        options.keep("PATH");
        QVERIFY(!options.add("PATH", Option("b")));
        // The low bit is CURRENT, the next one STORED. The first value became the current one
        // without asking for it, and the second b was refused as a duplicate.
        QCOMPARE(listed(options.specialOptions("PATH")), "a (0b11) b (0b10) c (0b10) ");

        const Option current("c", Option::STORED | Option::CURRENT);
        // A known value that arrives as the current one moves to the front and takes the flag from
        // a. Adding it once more changes nothing and returns false.
        QVERIFY(options.add("PATH", current));
        QVERIFY(!options.add("PATH", current));
        QCOMPARE(listed(options.specialOptions("PATH")), "c (0b11) a (0b10) b (0b10) ");
    }

    void restoresOnlyWhatHasADefault()
    {
        // This is a copy, so the table of the process keeps the plain defaults to compare with.
        Options options = restart();
        options.set("TAB_SIZE", 4);
        options.add("PIXMAP_PATH", Option("/mine"));
        QVERIFY(options != OptionStore::get());
        options.restoreDefaults();
        QVERIFY(options == OptionStore::get());

        options.set("NO_DEFAULT", 1);
        // The third argument makes 2 the default as well, so restoring turns the later 3 back into
        // 2. NO_DEFAULT has nothing to return to and keeps its 1.
        options.set("OWN_DEFAULT", 2, true);
        options.set("OWN_DEFAULT", 3);
        options.restoreDefaults();
        QCOMPARE(options.get<int>("NO_DEFAULT"), 1);
        QCOMPARE(options.get<int>("OWN_DEFAULT"), 2);
    }

    void readingAnUnknownOptionSaysSo()
    {
        const Options options;
        // Starts at -1 so that the 0 below must come from the call.
        int value = -1;
        QCOMPARE(outputOf([&] { value = options.get<int>("NONE"); }),
                 "Options::_find - invalid option: NONE\n");
        QCOMPARE(value, 0);
    }

    void writesOnlyWhatIsWorthStoring()
    {
        const ScratchDirectory scratch;
        OptionStore::setFile(scratch / "rc");
        Options& options = restart();
        // Drops the default paths, so that the file lists only the one added next.
        options.clearSpecialOptions("PIXMAP_PATH");
        options.add("PIXMAP_PATH", Option("/icons"));
        // Markup characters and line ends are stored as words: "<" becomes XML_LT and the line end
        // XML_ENDL.
        options.set("CHANGED", Option("a<b\n", "why"));
        // Neither this empty value nor the next one, which lacks the STORED flag, may appear in
        // the file. Options that still have their default are left out too.
        options.set("EMPTY", "");
        options.set("FOR_THIS_RUN", Option("x", Option::NONE));

        QVERIFY(OptionStore::write());
        QCOMPARE(scratch.read("rc"), "<Resources>\n"
                                     " <Options>\n"
                                     "  <SpecialOption Value=\"PIXMAP_PATH\"/>\n"
                                     "  <Option>\n"
                                     "   <Name>PIXMAP_PATH</Name>\n"
                                     "   <Value>/icons</Value>\n"
                                     "   <flags>3</flags>\n"
                                     "  </Option>\n"
                                     "  <Option>\n"
                                     "   <Name>CHANGED</Name>\n"
                                     "   <Value>aXML_LTbXML_ENDL</Value>\n"
                                     "   <flags>2</flags>\n"
                                     "   <Comments>why</Comments>\n"
                                     "  </Option>\n"
                                     " </Options>\n"
                                     "</Resources>\n");
    }

    void valuesAndDefaultsSurviveARestart()
    {
        const ScratchDirectory scratch;
        OptionStore::setFile(scratch / "rc");
        Options& options = restart();
        options.set("TAB_SIZE", 4);
        options.set("EDITOR", "\"/opt/my é ü/edit\" -n");
        // A lone blank is lost if the reader strips white space.
        options.set("BLANK", " ");
        // XML 1.0 forbids most control characters, and a parser turns a bare carriage return into
        // a line feed, so these survive only if they are escaped.
        options.set("CONTROLS", "\x01\x1b[0m\r\x1f");
        options.keep("ROOTS");
        options.add("ROOTS", Option("/a"));
        options.add("ROOTS", Option("/b", Option::STORED | Option::CURRENT));
        // Must be a copy, because restart() resets the very table that options refers to.
        const Options before = options;
        QVERIFY(OptionStore::write());

        restart();
        QVERIFY(OptionStore::read());
        QVERIFY(options == before);

        options.restoreDefaults();
        QCOMPARE(options.get<int>("TAB_SIZE"), 2);
        QVERIFY(OptionStore::write());
        // An option that is back at its default disappears from the file instead of being written
        // with the value 2.
        QVERIFY(!scratch.read("rc").contains("TAB_SIZE"));
    }

    void anUnchangedTableLeavesTheFileAlone()
    {
        const ScratchDirectory scratch;
        OptionStore::setFile(scratch / "rc");
        restart().set("TAB_SIZE", 4);
        QVERIFY(OptionStore::write());

        // The extra line ends mean nothing to a reader but would vanish if the file were written
        // anew.
        const QByteArray marked = scratch.read("rc") + "\n\n";
        scratch.write("rc", marked);
        QVERIFY(OptionStore::write());
        QCOMPARE(scratch.read("rc"), marked);
    }

    void twoInstancesKeepWhatEachChanged_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<int>("tabSize");
        QTest::addColumn<int>("delay");
        QTest::newRow("another option") << "AUTOHIDE_CURSOR_DELAY" << 4 << 9;
        // Both change the same option, the other one to 5, and the 4 of the last to quit wins.
        // Nobody touches the delay, so its 5 is the default.
        QTest::newRow("the same option") << "TAB_SIZE" << 4 << 5;
    }

    void twoInstancesKeepWhatEachChanged()
    {
        QFETCH(QString, theirs);
        const ScratchDirectory scratch;
        const File file = scratch.write("rc");
        OptionStore::setFile(file);
        restart();
        // Held before the fork, so both processes start from the same state of the file.
        ResourceFile::hold(file);
        // A failing QVERIFY returns early, and the file must not stay held for the tests that
        // follow.
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        OptionStore::read();

        // The other instance starts with this one, changes an option once this one has written its own
        // (an Ok in the configuration dialog), and quits before it.
        std::array<int, 2> okGiven{};
        QVERIFY(::pipe(okGiven.data()) == 0);
        const pid_t other = fork();
        if (other == 0) {
            char ok = 0;
            // Blocks until the byte arrives, which puts this change after the first write of the
            // parent.
            const bool given = ::read(okGiven[0], &ok, 1) == 1;
            OptionStore::get().set(theirs, theirs == "TAB_SIZE" ? 5 : 9);
            // _exit skips destructors and exit handlers; a normal return would also destroy the
            // child's copy of the scratch directory.
            _exit(given && OptionStore::write() && ResourceFile::release() ? 0 : 1);
        }
        OptionStore::get().set("TAB_SIZE", 4);
        QVERIFY(OptionStore::write());
        QVERIFY(::write(okGiven[1], "y", 1) == 1);
        int status = 0;
        // The other instance must have written and released the file before the last write below.
        waitpid(other, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // The one that quits last has the last word for the options that it changed.
        QVERIFY(OptionStore::write());
        QVERIFY(ResourceFile::release());
        restart();
        QVERIFY(OptionStore::read());
        QTEST(OptionStore::get().get<int>("TAB_SIZE"), "tabSize");
        QTEST(OptionStore::get().get<int>("AUTOHIDE_CURSOR_DELAY"), "delay");
        ::close(okGiven[0]);
        ::close(okGiven[1]);
    }

    void readsTheOlderFormButNoDamagedFile()
    {
        const QByteArray content = "<Options><Option Name=\"TAB_SIZE\" Value=\"8\"/></Options>";
        const ScratchDirectory scratch;
        // The root element is never closed. Reading has to fail as a whole, name the file in the
        // error and leave the defaults in the table.
        OptionStore::setFile(scratch.write("rc", "<Resources>" + content));
        const Options& options = restart();
        QVERIFY(!OptionStore::read());
        QCOMPARE(OptionStore::error().file(), scratch / "rc");
        QCOMPARE(options.get<int>("TAB_SIZE"), 2);

        // The same options without the enclosing Resources element, given as attributes, are
        // well-formed and accepted.
        scratch.write("rc", content);
        QVERIFY(OptionStore::read());
        QCOMPARE(options.get<int>("TAB_SIZE"), 8);
    }
};

QTEST_GUILESS_MAIN(OptionsTest)
#include "OptionsTest.moc"

/*
 * Drives an Engine against small shell scripts that stand in for cvs, and compares what it
 * signals, logs and runs with what is expected. A test writes a script with standIn(), makes
 * requests, which queue up, and waits with drain() or for one visible effect before it compares.
 * Scripts that must be held in mid-run loop until the test creates the file "go", so the test
 * decides how long such a command runs. The tests of the administrative files start no process:
 * they write the files in CVS by hand and ask the engine or AdministrativeFiles what it reads
 * there.
 */
#include "Engine.h"
#include "cvs/AdministrativeFiles.h"
#include "cvs/ScratchFileWriter.h"
#include "support/CvsRepository.h"
#include "support/FullDisk.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <tuple>

/// The queue, the command lines and the failures, with scripts in the place of cvs.
class CvsInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so files such as "go" or
    // "ended" from one row cannot release or satisfy the next.
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        // The scripts print $PWD, and the tests replace m_directory in it. A temporary path that
        // leads through a symbolic link would not match, hence the canonical name.
        m_copy = WorkingCopy(File(m_temporary->path()).canonicalName());
        m_directory = m_copy.directory();
        m_copy.write("CVS/Root", "/my repository\n");
        m_copy.write("CVS/Repository", "my module\n");
        m_copy.write("sub/s.c", "");
    }

    void commandLines()
    {
        Engine cvs(standIn(m_directory, R"(printf '%s' "$PWD"; printf '|%s' "$@"; echo)") + " -z3");
        // One directory and one name that looks like an option. The directory is an operand for
        // add, is left out by status, and becomes a run of its own for update and commit; "-a" is
        // harmless only behind "--".
        const FileInfo::List files = filesIn(m_directory, {"sub", "-a"});
        cvs.logRevisions(m_copy.file("sub/s.c"));
        cvs.logStatus(m_directory, files);
        cvs.fakeUpdate(m_directory);
        cvs.checkOut(m_directory, "/root", {"m"}, "local");
        // Two modules make two runs, and the local name is used for neither, since both would land
        // in one folder. The empty module list in the next request makes no run at all.
        cvs.checkOut(m_directory, {}, {"m", "n"}, "ignored");
        cvs.checkOut(m_directory, "/root", {}, {});
        cvs.add(m_directory, files);
        cvs.remove(m_directory, files.mid(1));
        cvs.update(m_directory, files);
        // This one request ends up as two runs, in W and in W/sub, which share the comment file.
        // The runs in the subdirectory come last in the expected list, behind requests that were
        // made later.
        cvs.commit(m_directory, m_copy.write("why", "because"), files);
        // The comment file does not exist, so the command line carries a fixed message with -m
        // instead of -F.
        cvs.commit(m_directory, m_copy.file("missing"));
        QVERIFY(cvs.drain());

        QCOMPARE(cvs.echo.replace(m_directory, "W").split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{
                     "W/sub|-z3|log|--|s.c",
                     "W|-z3|status|-l|--|-a",
                     "W|-z3|-n|update|-l",
                     "W|-z3|-d|/root|checkout|-d|local|--|m",
                     "W|-z3|checkout|--|m",
                     "W|-z3|checkout|--|n",
                     "W|-z3|add|--|sub|-a",
                     "W|-z3|remove|--|-a",
                     "W|-z3|update|--|-a",
                     "W|-z3|commit|-F|W/why|--|-a",
                     "W|-z3|commit|-m|\"no message\"",
                     "W/sub|-z3|update",
                     "W/sub|-z3|commit|-F|W/why",
                 }));
    }

    /// Past a few dozen files of one directory, the subdirectories are found in one listing of it.
    void manyOperandsAreSortedLikeFew()
    {
        Engine cvs(standIn(m_directory, R"(printf '%s' "$PWD"; printf '|%s' "$@"; echo)"));
        QStringList names;
        for (int number = 0; number < 40; ++number)
            names << m_copy.write(QString("f%1.c").arg(number), "").localName();
        // A link to a directory has to be treated as a directory and a link to a file as a file,
        // so both kinds are among the operands, beside a name that does not exist.
        QVERIFY(QFile::link(m_copy.file("sub"), m_copy.file("link")));
        QVERIFY(QFile::link(m_copy.file("f0.c"), m_copy.file("file link")));
        names << "link"
              << "gone"
              << "sub"
              << "file link";
        cvs.update(m_directory, filesIn(m_directory, names));
        QVERIFY(cvs.drain());

        // The shell of the stand-in gives the link's directory by its real name.
        QStringList plainNames = names;
        // "link" and "sub" leave the operands and make one run each, both in W/sub. "gone" and
        // "file link" stay operands, in the order given.
        plainNames.removeOne("link");
        plainNames.removeOne("sub");
        QCOMPARE(cvs.echo.replace(m_directory, "W").split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{"W|update|--|" + plainNames.join(u'|'), "W/sub|update", "W/sub|update"}));
    }

    void statusOutsideAWorkingCopyRunsNothing()
    {
        // Starting this program would fail and be logged. As init() writes no CVS folder into sub,
        // the request has to finish without a process, and within the call itself: the events are
        // compared with no wait in between.
        Engine cvs("/no/such/program");
        cvs.logStatus(m_copy.file("sub"));
        QCOMPARE(cvs.events, (QStringList{"added cvs status", "started cvs status", "completed cvs status"}));
        QCOMPARE(cvs.log, "cvs status " + m_copy.file("sub") + "\ncvs status completed.\n\n");
    }

    // The program column counts only where the script is empty. "told" lists the failures of both
    // requests, the update and the status after it.
    void failuresAreToldOnceAndTheQueueGoesOn_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QStringList>("told");

        const QString unstarted = "cvs update: Process failed to start";
        // When the program cannot be started, both requests fail and both are told, each with the
        // advice.
        const auto notStarted = [&](const QString& program) {
            const QString advice = "\n\nCheck that '" + program +
                                   "' is installed, or choose another program on the \"Applications\" page "
                                   "of the configuration.";
            return QStringList{unstarted + advice, "cvs status: Process failed to start" + advice};
        };
        const QString failed = "cvs update ended with errors (exit code 1).\n\n";
        QTest::newRow("missing") << "/no/such/program" << QByteArray() << unstarted
                                 << notStarted("/no/such/program");
        // With no program configured, the advice names plain "cvs".
        QTest::newRow("unset") << "" << QByteArray() << unstarted << notStarted("cvs");
        // The shell kills itself in the middle of a line: "U ha" has no line end, so it may be the
        // beginning of a longer name and must not turn into a record.
        QTest::newRow("crash") << "" << QByteArray("printf 'U ha'; kill -9 $$")
                               << "cvs update: Process crashed" << QStringList{"cvs update: Process crashed"};
        // The progress line "Updating ." is left out of the failure, while "gone" is kept although
        // no line end follows it.
        QTest::newRow("error") << ""
                               << QByteArray("echo 'cvs update: Updating .' >&2; printf gone >&2; exit 1")
                               << failed << QStringList{failed + "gone"};
        // A conflict alone is an ordinary result of an update, but it must not hide the real error
        // that comes with it.
        QTest::newRow("conflict and more")
            << "" << QByteArray("echo C a; echo 'cvs update: disk full' >&2; exit 1") << failed
            << QStringList{failed + "cvs update: disk full"};
    }

    void failuresAreToldOnceAndTheQueueGoesOn()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, script);
        QFETCH(QString, logged);
        QFETCH(QStringList, told);
        Engine cvs(script.isEmpty() ? program : standIn(m_directory, script));

        cvs.update(m_directory);
        cvs.logStatus(m_directory);
        // takeStatuses() also waits for the queue, so the comparisons below see both commands
        // finished. Its keys are relative to the directory, which is why the cut-off name would
        // appear as "ha".
        QVERIFY(!cvs.takeStatuses(m_directory).contains("ha"));
        QCOMPARE(cvs.events.filter("completed"),
                 (QStringList{"completed cvs update", "completed cvs status"}));
        // A failed command still signals its completion, but the log must not call it completed.
        QVERIFY2(cvs.log.contains(logged) && !cvs.log.contains("completed"), qPrintable(cvs.log));
        QCOMPARE(cvs.failures, told);
    }

    // An update that hangs keeps four other requests waiting. The exec puts sleep in the place of
    // the shell under the same process id, so killing that process leaves no sleep behind.
    void abortTakesOnlyWhatItNames()
    {
        Engine cvs(standIn(m_directory, R"(test "$1" != update || exec sleep 200)"));
        QList<CvsCommand> added;
        // Collects the commands as they are queued, to name single ones later: 0 is the update, 1
        // the status, 2 the first add, 3 the dry run and 4 the second add.
        connect(&cvs, &Engine::commandAdded, this, [&](const CvsCommand& command) { added << command; });
        cvs.update(m_directory);
        cvs.logStatus(m_directory);
        cvs.add(m_directory, {});
        cvs.fakeUpdate(m_directory);
        cvs.add(m_directory, {});
        QCOMPARE(cvs.events.filter("started"), QStringList{"started cvs update"});
        cvs.events.clear();

        // The types combine as flags, and both commands are taken out of the queue although an add
        // stands between them.
        cvs.abort(CvsCommand::STATUS | CvsCommand::FAKE_UPDATE);
        // Names one command, not its type: the add at index 2 stays and runs later.
        cvs.abort(added[4]);
        // Commands that never started leave the queue without a word in the log.
        QVERIFY(!cvs.log.contains("aborted"));
        cvs.abort(added[0]);
        // The second call must change nothing. The update is logged as aborted once and completes
        // once, and the add behind it still runs.
        cvs.abort(added[0]);
        QVERIFY(cvs.drain());

        // An aborted command that was running counts as completed, not as removed. No failure is
        // told, for the abort was asked for.
        QCOMPARE(cvs.events, (QStringList{"removed cvs status", "removed cvs -n update", "removed cvs add",
                                          "completed cvs update", "started cvs add", "completed cvs add"}));
        QCOMPARE(cvs.log.remove(m_directory),
                 "cvs update \ncvs update aborted.\n\ncvs add \ncvs add completed.\n\n");
        QCOMPARE(cvs.failures, QStringList());
    }

    // "ends" tells whether the script reaches its last line, that is, whether the command was left
    // to finish.
    void windingDownLetsOnlyAWriteEnd_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("before"); ///< What cvs says before the test winds down.
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("writes"); ///< When the test winds down.
        QTest::addColumn<bool>("ends");

        const QString waits = "cvs update: [10:00:00] waiting for joe's lock in /r\n";
        const QString obtains = "cvs update: [10:00:30] obtained lock in /r\n";
        const QString none;
        QTest::newRow("update") << int(CvsCommand::UPDATE) << none << none << true << true;
        QTest::newRow("commit") << int(CvsCommand::COMMIT) << none << none << true << true;
        QTest::newRow("check-out") << int(CvsCommand::CHECKOUT) << none << none << true << true;
        QTest::newRow("add") << int(CvsCommand::ADD) << none << none << true << true;
        QTest::newRow("status") << int(CvsCommand::STATUS) << none << none << false << false;
        QTest::newRow("dry run") << int(CvsCommand::FAKE_UPDATE) << none << none << false << false;
        QTest::newRow("log") << int(CvsCommand::LOG) << none << none << false << false;
        QTest::newRow("revision") << int(CvsCommand::REVISION_CHECKOUT) << none << none << false << false;
        // An update that waits for a lock has written nothing yet, so it counts as no write and is
        // cut off.
        QTest::newRow("waiting for a lock") << int(CvsCommand::UPDATE) << waits << none << false << false;
        // Once the lock is obtained, the same command counts as a write again.
        QTest::newRow("past a lock") << int(CvsCommand::UPDATE) << waits + obtains << none << true << true;
        // The command is writing when the test winds down and is therefore spared at first. It
        // meets the lock only afterwards, and from then on there is nothing to wait for.
        QTest::newRow("meeting a lock") << int(CvsCommand::UPDATE) << none << waits << true << false;
    }
    void windingDownLetsOnlyAWriteEnd()
    {
        QFETCH(int, type);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, writes);
        QFETCH(bool, ends);
        // The text of "before" and "ready" come from one printf, so whoever has seen "ready" has
        // also been sent the lock messages. With an "after" text the script hangs for good and can
        // end only by being killed. The double quotes are needed for the apostrophe in "joe's".
        const QString script = QString("printf \"%1ready\\n\" >&2\n"
                                       "until [ -e %3/go ]; do sleep 0.02; done\n"
                                       "printf \"%2\" >&2; [ -z \"%2\" ] || exec sleep 200\n"
                                       "echo whole >%3/ended")
                                   .arg(before, after, m_directory);
        Engine cvs(standIn(m_directory, script.toUtf8()));
        // Each type in the data rows needs an entry here. For a missing key, operator[] of a const
        // map returns an empty function, and calling that throws.
        const QMap<int, std::function<void()>> requests{
            {CvsCommand::UPDATE, [&] { cvs.update(m_directory); }},
            {CvsCommand::COMMIT, [&] { cvs.commit(m_directory, m_copy.write("why", "because")); }},
            {CvsCommand::CHECKOUT, [&] { cvs.checkOut(m_directory, "/root", {"m"}, {}); }},
            {CvsCommand::ADD, [&] { cvs.add(m_directory, filesIn(m_directory, {"a"})); }},
            {CvsCommand::STATUS, [&] { cvs.logStatus(m_directory); }},
            {CvsCommand::FAKE_UPDATE, [&] { cvs.fakeUpdate(m_directory); }},
            {CvsCommand::LOG, [&] { cvs.logRevisions(m_copy.file("sub/s.c")); }},
            {CvsCommand::REVISION_CHECKOUT, [&] { cvs.checkOutRevision(m_copy.file("sub/s.c"), "1.1"); }},
        };
        requests[type]();
        // Waits behind the command under test and has to be thrown out by windDown().
        cvs.logStatus(m_directory);
        QTRY_VERIFY_WITH_TIMEOUT(cvs.echo.contains("ready"), 60'000);
        const QString name = CvsCommand::name(CvsCommand::Type(type));

        const QSignalSpy woundDown(&cvs, &CvsInterface::woundDown);
        QCOMPARE(cvs.runningWrite().has_value(), writes);
        cvs.events.clear();
        cvs.windDown();
        // A request made after the winding down is refused without an event: the expected events
        // below have no "added".
        cvs.update(m_directory);
        // The signal is not sent from within windDown() while a command runs, not even when that
        // command is killed. It needs the event loop, which turns again only in the wait below.
        QCOMPARE(woundDown.size(), 0);
        m_copy.write("go", "");
        QTRY_COMPARE_WITH_TIMEOUT(woundDown.size(), 1, 60'000);

        QCOMPARE(cvs.events, (QStringList{"removed cvs status", "completed " + name}));
        QCOMPARE(m_copy.file("ended").exists(), ends);
        QCOMPARE(cvs.log.contains(name + " aborted."), !ends);
        QVERIFY(cvs.isWoundDown());
        // With nothing left to run, the signal comes at once, so the count is 2 without another
        // wait.
        cvs.windDown();
        QCOMPARE(woundDown.size(), 2);
    }

    void signalsFromTheTerminalLeaveCvsAlone()
    {
        // dash itself unblocks every signal, though it hands the mask on to what it starts.
        const QString script = QString("exec bash -c 'echo $$ >%1/pid\n"
                                       "until [ -e %1/go ]; do sleep 0.02; done\n"
                                       "echo whole >%1/ended'")
                                   .arg(m_directory);
        Engine cvs(standIn(m_directory, script.toUtf8()));
        cvs.commit(m_directory, m_copy.write("why", "because"));
        // The file exists before its contents are complete. The line end shows that the whole
        // process id is there.
        QTRY_VERIFY_WITH_TIMEOUT(m_copy.file("pid").exists() && m_copy.read("pid").endsWith('\n'), 60'000);
        const auto child = static_cast<pid_t>(m_copy.read("pid").trimmed().toLongLong());
        // A result of 0 also says that the process still exists. That it survives the signals is
        // shown afterwards, by the last line of the script being reached.
        for (const int number : {SIGINT, SIGHUP})
            QCOMPARE(::kill(child, number), 0);

        m_copy.write("go", "");
        QVERIFY(cvs.drain());
        QCOMPARE(m_copy.read("ended"), "whole\n");
        QCOMPARE(cvs.failures, QStringList());
    }

    // Calls back into the engine from its own signals. The abort comes while the commit is just
    // being started, and the completion of that commit queues another command.
    void receiversMayAbortAndAsk()
    {
        Engine cvs(standIn(m_directory, "echo $1"));
        connect(&cvs, &Engine::commandStarted, this, [&] { cvs.abort(CvsCommand::COMMIT); });
        connect(&cvs, &Engine::commandCompleted, this, [&](const CvsCommand& command) {
            if (command.type() == CvsCommand::COMMIT)
                cvs.logStatus(m_directory);
        });

        cvs.commit(m_directory, m_copy.write("why", "because"), filesIn(m_directory, {"a", "sub"}));
        // The counting slots of Engine were connected in its constructor and run before the ones
        // above. The count drops to 0 for the commit and is back at 1 for the status before this
        // wait looks at it.
        QVERIFY(cvs.drain());
        // Neither run of the commit, for "a" or for "sub", has printed anything, and its comment
        // file is gone as well.
        QCOMPARE(cvs.echo, "status\n");
        QVERIFY(!m_copy.file("why").exists());
    }

    void tricklingOutputIsGathered()
    {
        // Each line comes on its own, later than the program could read it.
        Engine cvs(standIn(m_directory, "for i in $(seq 300); do echo U $i; sleep 0.002; done"));
        const QSignalSpy pieces(&cvs, &Engine::statusAvailable);
        QElapsedTimer clock;
        clock.start();
        // A plain event loop reads the output as soon as it arrives. drain() sleeps between its
        // looks at the queue, which would gather the lines by itself and prove nothing.
        QEventLoop loop;
        connect(&cvs, &Engine::commandCompleted, &loop, &QEventLoop::quit);
        cvs.update(m_directory);
        loop.exec();

        // A slow machine only raises the limit.
        QCOMPARE(cvs.records.size(), 300);
        // Allows one signal per 10 ms and a few more: a run of 600 ms may give 3 + 60 = 63
        // signals, far from one for each of the 300 lines.
        QCOMPARE_LE(pieces.size(), 3 + clock.elapsed() / 10);
    }

    void outputOutOfAllProportionIsBounded_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("logged");

        // The line has 3000000 bytes, nearly three times the limit of 1048576. The record after it
        // must still be read, so the parser has to find the end of the line it drops.
        QTest::newRow("endless line")
            << QByteArray(
                   "head -c 3000000 /dev/zero | tr '\\0' x; echo; echo 'File: after\tStatus: Up-to-date'")
            << QStringList{"after"} << "cvs wrote a line of more than 1 MiB; the rest of it was dropped.\n";
        // The same lock is reported a hundred times and logged once.
        QTest::newRow("lock after lock")
            << QByteArray(
                   "for i in $(seq 100); do echo \"cvs status: waiting for joe's lock in /r\" >&2; done")
            << QStringList() << "Found lock from 'joe' in '/r'\n";
        // Only "z" can be a file of this directory. The others are paths, the directory itself,
        // its parent, and a name of 256 digits, one more than common file systems allow.
        QTest::newRow("no files of the directory")
            << QByteArray("for name in ../x sub/y . .. $(printf %0256d 0) z; do\n"
                          "printf 'File: %s\\tStatus: Needs Checkout\\n' \"$name\"; done")
            << QStringList{"z"} << "Needs Checkout - z\n";
    }

    void outputOutOfAllProportionIsBounded()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, logged);
        Engine cvs(standIn(m_directory, script));
        cvs.logStatus(m_directory);
        QTEST(cvs.takeStatuses(m_directory).keys(), "names");
        QCOMPARE(cvs.log.count(logged), 1);

        // The limit also holds for the text that is passed on to be shown, not just for the
        // records.
        const qsizetype longest = std::ranges::max(cvs.echo.split(u'\n'), {}, &QString::size).size();
        QCOMPARE_LE(longest, 1024 * 1024);
    }

    void destructionLetsAWriteFinish()
    {
        // The folder that CVS/Root and the "my module" of init() lead to together, which is where
        // cvs keeps its locks.
        const File store = m_copy.file("store/my module");
        m_copy.write("CVS/Root", ":local:" + m_copy.file("store").toUtf8());
        QVERIFY(store.createDirectory());
        // The third argument is the comment file, after "commit" and "-F". It is read only after
        // "go", so the file has to outlive the engine. The result is renamed into place, so
        // "ended" never exists half written, and by then the lock is already gone.
        const File program =
            standIn(m_directory, "cd store/my*; touch ./#cvs.wfl.$(uname -n).$$; echo writing\n"
                                 "until [ -e ../../go ]; do sleep 0.02; done\n"
                                 "rm ./#cvs.wfl.*; cat \"$3\" >../../end; mv ../../end ../../ended");
        {
            Engine cvs(program);
            cvs.commit(m_directory, m_copy.write("running", "why"));
            cvs.commit(m_directory, m_copy.write("waiting", "2"));
            // From here on the first commit holds its lock and the second is still queued, which
            // is the state the destructor has to meet.
            QTRY_COMPARE_WITH_TIMEOUT(cvs.echo, "writing\n", 60'000);
        }

        // It keeps its lock and its comment; the commit that waited will never run.
        QCOMPARE(store.listFiles().size(), 1);
        QVERIFY(!m_copy.file("waiting").exists());
        m_copy.write("go", "");
        QTRY_VERIFY_WITH_TIMEOUT(m_copy.file("ended").exists(), 60'000);
        QCOMPARE(m_copy.read("ended"), "why");
        QCOMPARE(store.listFiles(), File::List());
    }

    void aFullDiskLeavesNoScratchFile()
    {
        {
            const FullDisk disk(0);
            // The text is short enough to wait in a buffer, so the failure may show as late as the
            // flush. The result does not matter here, only that no file is left.
            std::ignore = ScratchFileWriter().write(m_copy.file("a.c"), "1.1", "fits the buffer");
        }
        QVERIFY(!m_copy.file("a-1.1.c").exists());
    }

    /// It is killed when aborted, and also when the engine goes while it waits for a lock, which it has not.
    void hangingCvsIsKilledAndItsLocksRemoved()
    {
        const File store = m_copy.file("store/my module");
        m_copy.write("CVS/Root", ":local:" + m_copy.file("store").toUtf8());
        // A master lock that was there before cvs ran. It has to survive both rounds.
        QVERIFY(store.createDirectory("sub/#cvs.lock"));
        // An ignored signal stays ignored across exec, so sleep does not end on SIGTERM either.
        // The lock files carry the host name and the process id; the exec keeps that id true.
        const File program =
            standIn(m_directory, "trap '' TERM; cd store/my*; me=$(uname -n).$$\n"
                                 "mkdir ./#cvs.lock; touch ./#cvs.wfl.$me sub/#cvs.rfl.$me\n"
                                 "echo locked; echo \"cvs update: waiting for joe's lock in .\" >&2\n"
                                 "exec sleep 200");

        for (const bool byDestruction : {false, true}) {
            {
                Engine cvs(program);
                cvs.update(m_directory);
                // The message about the lock is printed after the lock files are made, so they
                // exist by now.
                QTRY_COMPARE_WITH_TIMEOUT(cvs.locks, QStringList{"."}, 60'000);
                if (!byDestruction) {
                    cvs.abort();
                    QVERIFY(cvs.drain());
                }
            }

            // That master lock is somebody else's.
            QCOMPARE(store.listFiles(File::Recursive),
                     (File::List{store + "/sub", store + "/sub/#cvs.lock"}));
        }
    }

    void scratchFileIsNeitherReplacedOnceEditedNorHalfMade()
    {
        // The space in the revision becomes an underscore in the file name: "a.c" at "1.4 x" gives
        // "a-1.4_x.c".
        Engine cvs(standIn(m_directory, "echo old"));
        cvs.checkOutRevision(m_copy.file("a.c"), "1.4 x");
        QVERIFY(cvs.drain());
        m_copy.write("a-1.4_x.c", "edited");

        // The edited file is left alone, and the new copy takes the next free name, with "_2".
        cvs.checkOutRevision(m_copy.file("a.c"), "1.4 x");
        // The name has 254 characters, and "-1.1" makes it 258, more than the 255 that common file
        // systems allow. It is the one failure expected below.
        cvs.checkOutRevision(m_copy.file(QString(254, u'n')), "1.1");
        QVERIFY(cvs.drain());
        QCOMPARE(cvs.scratchFiles.values(),
                 (File::List{m_copy.file("a-1.4_x.c"), m_copy.file("a-1.4_x_2.c")}));
        QCOMPARE(m_copy.read("a-1.4_x.c"), "edited");
        QCOMPARE(cvs.failures.size(), 1);
        QVERIFY(cvs.failures.first().endsWith("n-1.1.'. <Cvs Up> canceled."));
    }

    void administrativeFiles()
    {
        Engine cvs;
        QVERIFY(cvs.isCvsPath(m_directory) && cvs.updateRepositoryPath(m_directory));
        QCOMPARE(cvs.log, "Root directory: /my repository\nRepository: my module\n");

        m_copy.write("sub/CVS/Root", ":pserver:joe:s3cret@host:/cvs\n");
        // sub has a Root but no Repository, so it is no cvs path. Its root is taken over
        // nevertheless, with the password in root() and with asterisks in the log.
        QVERIFY(!cvs.isCvsPath(m_copy.file("sub")) && !cvs.updateRepositoryPath(m_copy.file("sub")));
        QCOMPARE(cvs.root(), ":pserver:joe:s3cret@host:/cvs");
        QVERIFY(cvs.log.endsWith("Root directory: :pserver:joe:***@host:/cvs\n"));

        m_copy.write("CVS/Entries", "/a b.c/1.2/Sat Dec 26 13:48:42 2026//\nD/sub////\nD\n");
        QVERIFY(cvs.updateEntries(m_directory));
        QVERIFY(cvs.isCvsFile(m_copy.file("a b.c")) && cvs.isCvsFile(m_copy.file("sub")));
        // The lone "D" in the list is no entry. The names belong to the directory that was read,
        // so the same name in sub is unknown.
        QVERIFY(!cvs.isCvsFile(m_copy.file("D")) && !cvs.isCvsFile(m_copy.file("sub/a b.c")));
        QVERIFY(cvs.updateEntries(m_directory + '/') && cvs.isCvsFile(m_copy.file("a b.c")));
        // A failed reading also drops the names read before.
        QVERIFY(!cvs.updateEntries(m_copy.file("sub")) && !cvs.isCvsFile(m_copy.file("a b.c")));
    }

    void entryNames_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("files and folders")
            << QByteArray("/a b.c/1.2/Sat Dec 26 13:48:42 2026//\nD/sub////\nD\n")
            << QStringList{"a b.c", "sub"};
        // The second line is not valid UTF-8 and is read as Latin-1, without changing how the
        // first is read.
        QTest::newRow("decoded line by line")
            << QByteArray("/caf\xc3\xa9/1.1///\n/th\xe9/1.1///\n") << QStringList{"café", "thé"};
        // One stray byte in the date makes the whole line Latin-1, so the two bytes of the "é"
        // come out as two characters.
        QTest::newRow("latin-1 elsewhere in the line")
            << QByteArray("/caf\xc3\xa9/1.1/\xe9//\n") << QStringList{"caf\u00c3\u00a9"};
        QTest::newRow("unterminated and unclosed")
            << QByteArray("/a.c/1.1///\n\n//1.1///\n/last") << QStringList{"a.c", "", "last"};
        // A list without entries gives an empty set, unlike a missing file, which gives a null
        // pointer.
        QTest::newRow("no entries") << QByteArray("D\n") << QStringList();
    }

    /// While another list of the same bytes is held.
    void entryNames()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QStringList, names);
        const AdministrativeFiles files(m_directory);
        m_copy.write("CVS/Entries", "/caf\xc3\xa9/1.1///\n");
        const auto held = files.entryNames();
        m_copy.write("CVS/Entries", entries);
        QCOMPARE(*files.entryNames(), QSet<QString>(names.begin(), names.end()));
        QCOMPARE(*held, QSet<QString>{"café"});
    }

    /// The browser and the revisions each read the names of one directory, and each answers from its
    /// own reading, though an unchanged list costs its names once.
    void entriesChangeUnderSharedNames()
    {
        const AdministrativeFiles files(m_directory);
        m_copy.write("CVS/Entries", "/a.c/1.1///\n/b.c/1.1///\n");
        Engine browser;
        Engine revisions;
        QVERIFY(browser.updateEntries(m_directory) && revisions.updateEntries(m_directory));
        const auto held = files.entryNames();
        QVERIFY(held && held == files.entryNames());
        // Revision and date differ, but the names do not, so the next reading returns the very
        // same set: the comparison is one of pointers.
        m_copy.write("CVS/Entries", "/a.c/1.2/Sat Dec 26 13:48:42 2026//\n/b.c/1.1///\n");
        QCOMPARE(files.entryNames(), held);

        m_copy.write("CVS/Entries", "/a.c/1.2///\n/c.c/1.1///\n");
        // Only one engine reads again. The other must go on answering from the names it read
        // before.
        QVERIFY(revisions.updateEntries(m_directory));
        QVERIFY(revisions.isCvsFile(m_copy.file("c.c")) && !revisions.isCvsFile(m_copy.file("b.c")));
        QVERIFY(browser.isCvsFile(m_copy.file("b.c")) && !browser.isCvsFile(m_copy.file("c.c")));
        // The set handed out earlier was not changed in place.
        QCOMPARE(*held, QSet<QString>({"a.c", "b.c"}));
        QCOMPARE(*files.entryNames(), QSet<QString>({"a.c", "c.c"}));

        // Back to the first list, while nothing holds the set of the second.
        m_copy.write("CVS/Entries", "/b.c/1.1///\n/a.c/1.1///\n");
        QVERIFY(browser.updateEntries(m_directory) && browser.isCvsFile(m_copy.file("b.c")));
        QVERIFY(!browser.isCvsFile(m_copy.file("c.c")) && revisions.isCvsFile(m_copy.file("c.c")));
        QVERIFY(QFile::remove(m_copy.file("CVS/Entries")));
        // Without the file, the reading fails and the browser forgets its names. The revisions
        // have not read again and still know "a.c".
        QVERIFY(!files.entryNames() && !browser.updateEntries(m_directory));
        QVERIFY(!browser.isCvsFile(m_copy.file("a.c")) && revisions.isCvsFile(m_copy.file("a.c")));
    }

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
    // Has no directory until init() assigns the real one.
    WorkingCopy m_copy{File()};
    File m_directory;
};

QTEST_GUILESS_MAIN(CvsInterfaceTest)
#include "CvsInterfaceTest.moc"

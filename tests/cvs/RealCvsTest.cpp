/*
 * Drives the engine against the installed cvs and checks the statuses it reports, the files on
 * disk and the locks left in the repository. Each test builds its own repository and working
 * copies, queues commands on an Engine, and then calls drain() or takeStatuses(), which run the
 * event loop until the commands have ended; before that, their results must not be relied on.
 * Global data runs each test twice, once with a local repository and once through a server. The
 * Engine is declared after the repository it uses, so it is destroyed first.
 */
#include "Engine.h"
#include "support/CvsRepository.h"

#include <QTest>

using enum FileInfo::StatusFlag;
using Statuses = Engine::Statuses;

namespace {

// Long enough that a change to the first line and one after the last merge without a conflict.
const QByteArray lines = "1\n2\n3\n4\n5\n6\n7\n8\n";

// Works only while a test runs, as the global row is not set at other times.
CvsRepository::Access currentAccess()
{
    QFETCH_GLOBAL(bool, clientServer);
    return clientServer ? CvsRepository::Access::ClientServer : CvsRepository::Access::Local;
}

} // namespace

/// The engine against the real cvs, on a local repository and through a server.
class RealCvsTest : public QObject
{
    Q_OBJECT

private slots:
    // Columns added here are global: QTest repeats every test function for each of these rows.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("clientServer");
        QTest::newRow("local") << false;
        QTest::newRow("server") << true;
    }

    // Ann commits changes, bob makes his own without updating, and each name in the list says what
    // becomes of that file. The same state is then seen through status, a dry run, a refused
    // commit and a real update, so the order of the steps matters.
    void twoWorkingCopiesReachEveryStatus()
    {
        const CvsRepository repository({}, currentAccess());
        const WorkingCopy ann(File("ann").addPath(repository.workspace()));
        // The quote and the blank show that the name reaches cvs as a single argument.
        const WorkingCopy bob(File("bob's copy").addPath(repository.workspace()));
        const File a = ann.directory();
        const File b = bob.directory();
        const QStringList names = {"same", "patched", "merged", "clash", "gone", "edited", "dropped", "lost"};
        Engine cvs;

        cvs.checkOut(repository.workspace(), repository.root(), {CvsRepository::module}, "ann");
        // The directory exists only once the checkout has ended, and the files are written into it
        // next.
        QVERIFY(cvs.drain());
        Statuses allCurrent;
        for (const QString& name : names) {
            ann.write(name, lines);
            allCurrent.insert(name, UP_TO_DATE);
        }
        cvs.add(a, filesIn(a, names));
        cvs.commit(a, File());
        QCOMPARE(cvs.takeStatuses(a), allCurrent);
        cvs.checkOut(repository.workspace(), repository.root(), {CvsRepository::module}, b.localName());
        QCOMPARE(cvs.takeStatuses(b), allCurrent);

        // Puts "ann" before the first line, which becomes "ann1". "new" did not exist before and
        // is added below.
        for (const char* name : {"patched", "merged", "clash", "new"})
            ann.write(name, "ann" + lines);
        // cvs remove wants the file gone from the directory first.
        QVERIFY(ann.file("gone").remove());
        cvs.add(a, filesIn(a, {"new"}));
        cvs.remove(a, filesIn(a, {"gone"}));
        cvs.commit(a, File());
        // A commit reports just the files it has changed, so "same", "edited", "dropped" and
        // "lost" are missing. The keys of a map come sorted.
        QCOMPARE(cvs.takeStatuses(a).keys(), (QStringList{"clash", "gone", "merged", "new", "patched"}));

        // Appends a line at the end, far from ann's change in "merged", while "clash" gets its
        // change on the same first line as hers.
        for (const char* name : {"merged", "edited", "fresh"})
            bob.write(name, lines + "bob\n");
        bob.write("clash", "bob" + lines);
        // Both files vanish, but only "dropped" is also removed through cvs. "lost" is still
        // listed in the working copy, so cvs offers to fetch it again.
        QVERIFY(bob.file("dropped").remove() && bob.file("lost").remove());
        cvs.add(b, filesIn(b, {"fresh"}));
        cvs.remove(b, filesIn(b, {"dropped"}));
        cvs.logStatus(b);
        // Status does not try the merge, so "merged" and "clash" look the same. "new" is missing
        // because bob's copy has never heard of it.
        QCOMPARE(cvs.takeStatuses(b), (Statuses{{"same", UP_TO_DATE},
                                                {"edited", LOCALLY_MODIFIED},
                                                {"fresh", LOCALLY_ADDED},
                                                {"dropped", LOCALLY_REMOVED},
                                                {"patched", REMOTELY_MODIFIED},
                                                {"lost", REMOTELY_ADDED},
                                                {"gone", REMOTELY_REMOVED},
                                                {"merged", MERGE},
                                                {"clash", MERGE}}));

        cvs.fakeUpdate(b);
        // The dry run does try the merge and finds the conflict in "clash". It shows "new" as
        // well, but neither "fresh" nor "dropped", and it cannot tell a lost file from a changed
        // one.
        QCOMPARE(cvs.takeStatuses(b), (Statuses{{"edited", LOCALLY_MODIFIED},
                                                {"patched", REMOTELY_MODIFIED},
                                                {"lost", REMOTELY_MODIFIED},
                                                {"new", REMOTELY_MODIFIED},
                                                {"merged", MERGE},
                                                {"clash", CONFLICT}}));
        // The dry run must have left the file as it was.
        QCOMPARE(bob.read("patched"), lines);
        QCOMPARE(cvs.failures, QStringList());

        // Out of date, so refused: once, and with the reason.
        cvs.commit(b, File());
        QCOMPARE(cvs.takeStatuses(b), Statuses());
        QCOMPARE(cvs.failures.size(), 1);
        QVERIFY(
            cvs.failures.first().startsWith("Commit aborted for the following reason:\n Up-to-date check"));
        // Takes the failure out of the list, so that the checks below can expect an empty one.
        QVERIFY(cvs.failures.takeFirst().contains("`merged'"));

        cvs.update(b);
        // Unlike the dry run, an update also reports files added or removed locally. "merged" now
        // holds both changes, and so counts as modified against the new revision.
        QCOMPARE(cvs.takeStatuses(b), (Statuses{{"edited", LOCALLY_MODIFIED},
                                                {"fresh", LOCALLY_ADDED},
                                                {"dropped", LOCALLY_REMOVED},
                                                {"patched", UP_TO_DATE},
                                                {"lost", UP_TO_DATE},
                                                {"new", UP_TO_DATE},
                                                {"merged", LOCALLY_MODIFIED},
                                                {"clash", CONFLICT}}));
        QCOMPARE(bob.read("merged"), "ann" + lines + "bob\n");

        // A conflict that is still there makes cvs exit with an error, which is no news to the user.
        cvs.update(b);
        // Asks for the status too, since it must still report the conflict after the failed
        // update.
        cvs.logStatus(b, filesIn(b, {"clash"}));
        QCOMPARE(cvs.takeStatuses(b).value("clash"), CONFLICT);
        QVERIFY(cvs.log.contains("cvs update ended with errors (exit code 1).\n\n"));
        QVERIFY(cvs.log.contains("Unresolved Conflict - clash\n"));
        QCOMPARE(cvs.failures, QStringList());
    }

    // Names that look like options, like output lines of cvs or like padding must pass through
    // commands and parsers unchanged. "-C" would tell cvs update to overwrite modified files, and
    // " lead" starts with a blank.
    void oddNamesAreJustNames()
    {
        const QStringList names = {"-C", "M", "a U b", "File: x Status: y", "no file z", " lead", "naïve ☃"};
        QMap<QString, QByteArray> files = {{"precious", lines}};
        Statuses expected = {{"precious", LOCALLY_MODIFIED}};
        for (const QString& name : names) {
            files.insert(name, lines);
            expected.insert(name, UP_TO_DATE);
        }
        // cvs pads short names with blanks, so the lines of these look alike.
        for (const char* name : {"mod", "mod ", "trail ", "two", "two  ", "sixteen letters  "}) {
            files.insert(name, lines);
            expected.insert(name, UP_TO_DATE);
        }
        // Each changed file has a twin that differs only in its blanks and stays up to date, so a
        // mix-up would show.
        expected.insert("mod ", LOCALLY_MODIFIED);
        expected.insert("two", REMOTELY_ADDED);
        const CvsRepository repository(files, currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");
        const File directory = copy.directory();
        copy.write("precious", "unsaved work\n");
        copy.write("mod ", "unsaved work\n");
        // cvs update prints "? c U d" for this file, which must not pass for an updated one. It
        // appears in none of the expected statuses.
        copy.write("c U d", "unknown to cvs\n");
        QVERIFY(copy.file("no file z").remove() && copy.file("two").remove());
        Engine cvs;

        // For a missing file, cvs puts "no file " before the name, which here starts with the same
        // words. Only one of the two may be cut off.
        cvs.logStatus(directory, filesIn(directory, {"no file z"}));
        QCOMPARE(cvs.takeStatuses(directory), (Statuses{{"no file z", REMOTELY_ADDED}}));

        // Brings back "no file z", the one chosen file that needs it. The dry run then covers the
        // whole directory, and takeStatuses() returns the results of both.
        cvs.update(directory, filesIn(directory, names));
        cvs.fakeUpdate(directory);
        QCOMPARE(cvs.takeStatuses(directory), (Statuses{{"no file z", UP_TO_DATE},
                                                        {"precious", LOCALLY_MODIFIED},
                                                        {"mod ", LOCALLY_MODIFIED},
                                                        {"two", REMOTELY_MODIFIED}}));
        QCOMPARE(copy.read("precious"), "unsaved work\n");

        cvs.logStatus(directory);
        QCOMPARE(cvs.takeStatuses(directory), expected);
    }

    // A status of chosen files follows the order of its operands, whatever that of the Entries.
    void aPaddedNameHasItsOwnStatusInAnyOrder()
    {
        const CvsRepository repository({{"mod", lines}, {"mod ", lines}}, currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");
        const File directory = copy.directory();
        copy.write("mod ", "unsaved work\n");
        // Two files unknown to cvs, of which only "new" is added: the lines for both are alike but
        // for their status.
        copy.write("new", lines);
        copy.write("new ", lines);
        Engine cvs;
        cvs.add(directory, filesIn(directory, {"new"}));
        QVERIFY(cvs.drain());
        const Statuses all = {
            {"mod", UP_TO_DATE}, {"mod ", LOCALLY_MODIFIED}, {"new", LOCALLY_ADDED}, {"new ", UNKNOWN}};

        // Asks for one file, for both in either order, and for all four mixed, so that a parser
        // going by the Entries instead of the operands would swap two statuses.
        for (const QStringList& names :
             {QStringList{"mod "}, QStringList{"mod"}, QStringList{"mod ", "mod"}, QStringList{"mod", "mod "},
              QStringList{"new "}, QStringList{"new ", "new"}, QStringList{"new ", "mod ", "new", "mod"}}) {
            Statuses expected;
            for (const QString& name : names)
                expected.insert(name, all.value(name));
            cvs.logStatus(directory, filesIn(directory, names));
            QCOMPARE(cvs.takeStatuses(directory), expected);
        }

        // For the whole directory, the two added files have no history to tell them apart.
        cvs.add(directory, filesIn(directory, {"new "}));
        // Both must be added by now: with equal statuses, it makes no difference which line goes
        // to which file.
        cvs.logStatus(directory);
        QCOMPARE(cvs.takeStatuses(directory), Statuses({{"mod", UP_TO_DATE},
                                                        {"mod ", LOCALLY_MODIFIED},
                                                        {"new", LOCALLY_ADDED},
                                                        {"new ", LOCALLY_ADDED}}));
    }

    // cvs would expand the keyword in the picture and so change the user's copy at the commit.
    void whatIsNotTextIsAddedAsBinary()
    {
        // The zero bytes are appended as a QByteArray, because a string literal would be read only
        // up to the first of them.
        const QByteArray picture = "\x89PNG\r\n\x1a\n$Id$\n" + QByteArray(16, '\0') + "\xff\xd8$Id$\n";
        // "controls" has no zero byte, yet its control characters make it binary. Bytes that are
        // not UTF-8, a form feed, an escape sequence and a carriage return still pass for text in
        // "latin.txt".
        const QMap<QString, QByteArray> files = {
            {"picture.png", picture},
            {"controls", "$Id$\n\x01\x02\x03\x7f\n"},
            {"notes.txt", "$Id$\ncaf\xc3\xa9\tdone\n"},
            {"latin.txt", "$Id$\ncaf\xe9\f\x1b[1m\r\n"},
        };
        const CvsRepository repository({}, currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");
        const File directory = copy.directory();
        Engine::Statuses added;
        for (const auto& [name, contents] : files.asKeyValueRange()) {
            copy.write(name, contents);
            added.insert(name, LOCALLY_ADDED);
        }
        Engine cvs;

        cvs.add(directory, filesIn(directory, files.keys()));
        cvs.logStatus(directory, filesIn(directory, files.keys()));
        QCOMPARE(cvs.takeStatuses(directory), added);
        cvs.commit(directory, File());
        QVERIFY(cvs.drain());

        // Byte for byte the same, though both files hold "$Id$"; the two text files below have
        // theirs expanded by the commit.
        QCOMPARE(copy.read("picture.png"), picture);
        QCOMPARE(copy.read("controls"), files["controls"]);
        QVERIFY(copy.read("notes.txt").startsWith("$Id: notes.txt,v 1.1 "));
        QVERIFY(copy.read("latin.txt").startsWith("$Id: latin.txt,v 1.1 "));
        QStringList binaries;
        for (const QByteArray& entry : copy.read("CVS/Entries").split('\n')) {
            // An entry reads "/name/revision/date/options/tag", so splitting it at the slashes
            // gives an empty field 0 and the name in field 1.
            if (entry.contains("/-kb/"))
                binaries << entry.split('/').value(1);
        }
        binaries.sort();
        QCOMPARE(binaries, (QStringList{"controls", "picture.png"}));
        QVERIFY(cvs.log.contains("'picture.png' is not text: added as binary (-kb).\n"));
        QVERIFY(cvs.log.contains("'controls' is not text: added as binary (-kb).\n"));
        QVERIFY(!cvs.log.contains("'notes.txt' is not text"));
        QCOMPARE(cvs.failures, QStringList());
    }

    void splitCommitKeepsItsCommentAndLogReadsItBack()
    {
        const CvsRepository repository({{"top", lines}, {"other", lines}, {"sub/s.c", lines}},
                                       currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");
        const File directory = copy.directory();
        for (const char* name : {"top", "other", "sub/s.c"})
            copy.write(name, "changed\n");
        // The comment holds lines like those that separate the entries of a log, and characters
        // beyond ASCII.
        const QString comment =
            "Ω <&>\n" + QString(28, u'-') + "\nrevision 1.1\n" + QString(77, u'=') + "\nend";
        // Lies in the workspace, outside the working copy, where cvs would see it as an unknown
        // file.
        const File commentFile = WorkingCopy(repository.workspace()).write("comment", comment.toUtf8());
        const qint64 before = TimeStamp::now().unixTime();
        // In POSIX notation this is 9 hours ahead of UTC, despite the minus sign. A zone lost on
        // the way would shift the time read back by 9 hours, out of the range checked below.
        qputenv("TZ", "JST-9");
        // Runs at any exit, including the early return of a failed check, so that later tests do
        // not inherit the zone.
        const auto restoreZone = qScopeGuard([] { qunsetenv("TZ"); });
        Engine cvs;

        // One comment file serves both a directory and a file beside it. It must last until all of
        // it is committed, and be gone afterwards. "other" is changed too, but not chosen.
        cvs.commit(directory, commentFile, filesIn(directory, {"sub", "top"}));
        QCOMPARE(cvs.takeStatuses(directory), (Statuses{{"top", UP_TO_DATE}, {"sub/s.c", UP_TO_DATE}}));
        QVERIFY(!commentFile.exists());

        cvs.logRevisions(copy.file("sub/s.c"));
        QVERIFY(cvs.drain());
        const Revision::List revisions = cvs.revisions.value(copy.file("sub/s.c"));
        QCOMPARE(revisions.size(), 2);
        QCOMPARE(revisions[0].name(), "1.2");
        QCOMPARE(revisions[0].comments(), comment);
        QVERIFY(revisions[0].time().unixTime() >= before && revisions[0].time() <= TimeStamp::now());
        QCOMPARE(revisions[1].comments(), "first");

        // Directories alone must not turn into a commit of everything.
        cvs.commit(directory, File(), filesIn(directory, {"sub"}));
        // "other" would be up to date now if the commit above had spread beyond "sub".
        cvs.logStatus(directory, filesIn(directory, {"other"}));
        QCOMPARE(cvs.takeStatuses(directory), (Statuses{{"other", LOCALLY_MODIFIED}}));
    }

    void revisionsAreCheckedOutByteForByte()
    {
        // As 7 and 256 have no common factor, i * 7 runs through all 256 byte values, over and
        // over. The file is also far larger than a pipe holds, so it arrives in many pieces.
        QByteArray binary = "$Id$\r\n";
        for (int i = 0; i < 200'000; ++i)
            binary.append(static_cast<char>(i * 7));
        const QByteArray text = "caf\xe9, and no line end";
        const CvsRepository repository({}, currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");
        copy.write("logo.png", binary);
        copy.cvs({"add", "-kb", "logo.png"});
        copy.commit({{"logo.png", binary}, {"notes", text}, {"empty.c", ""}});

        // Somebody else's file, and a link that would lead the write elsewhere.
        copy.write("logo-1.1.png", "mine");
        // "victim" does not exist: a write that followed the link would create it. With two names
        // taken, the next free one is logo-1.1_3.png.
        QVERIFY(QFile::link(copy.file("victim"), copy.file("logo-1.1_2.png")));
        Engine cvs;

        const auto logo = cvs.checkOutRevision(copy.file("logo.png"), "1.1");
        const auto notes = cvs.checkOutRevision(copy.file("notes"), "1.1");
        // Asking again for the same revision gives the same name, as the file there is the
        // engine's own.
        const auto again = cvs.checkOutRevision(copy.file("notes"), "1.1");
        const auto empty = cvs.checkOutRevision(copy.file("empty.c"), "1.1");
        // A missing revision and an unknown tag each fail, in this order, without stopping the
        // queue.
        cvs.checkOutRevision(copy.file("notes"), "1.9");
        cvs.checkOutRevision(copy.file("notes"), "nonsense");
        QVERIFY(cvs.drain());

        // The revision goes before the suffix. "notes" has no suffix, so its name ends in a dot.
        QCOMPARE(cvs.scratchFiles, (QMap<CvsCommand::Id, File>{{logo, copy.file("logo-1.1_3.png")},
                                                               {notes, copy.file("notes-1.1.")},
                                                               {again, copy.file("notes-1.1.")},
                                                               {empty, copy.file("empty-1.1.c")}}));
        QVERIFY(copy.read("logo-1.1_3.png") == binary);
        QCOMPARE(copy.read("notes-1.1."), text);
        QCOMPARE(copy.read("logo-1.1.png"), "mine");
        // A failed checkout must not leave an empty file behind.
        QVERIFY(!copy.file("victim").exists() && !copy.file("notes-1.9.").exists());
        QCOMPARE(cvs.failures.size(), 2);
        QVERIFY(cvs.failures[0].contains("no revision 1.9"));
        QVERIFY(cvs.failures[1].contains("no such tag"));
    }

    void heldLockIsReportedAndAborted()
    {
        const CvsRepository repository({{"a.c", lines}, {"sub/s.c", lines}}, currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");
        copy.write("a.c", "changed\n");
        const File commentFile = WorkingCopy(repository.workspace()).write("comment", "why");
        repository.setLocked(true);
        Engine cvs;

        cvs.commit(copy.directory(), commentFile, filesIn(copy.directory(), {"a.c", "sub"}));
        // Keeps the event loop running while it waits, without which the engine could not read the
        // message of cvs.
        QTRY_COMPARE_WITH_TIMEOUT(cvs.locks, QStringList{repository.moduleDirectory()}, 60'000);
        QVERIFY(cvs.log.contains("Found lock from '"));

        cvs.abort();
        QVERIFY(cvs.drain());
        // Skips the first three events. What follows the abort is one command removed and one
        // completed, and no other started.
        QCOMPARE(cvs.events.mid(3), (QStringList{"removed cvs commit", "completed cvs commit"}));
        QVERIFY(cvs.log.endsWith("cvs commit aborted.\n\n"));
        // An abort the user asked for is no failure, but the comment file must go all the same.
        QCOMPARE(cvs.failures, QStringList());
        QVERIFY(!commentFile.exists());
        // Takes away the test's own lock first, so that any lock found now was left by the aborted
        // cvs.
        repository.setLocked(false);
        QCOMPARE(repository.locks(), QStringList());
    }

    void crashedCvsLeavesNoLockOfItsOwn()
    {
        // Through a server, the hook runs on the server's side, and would kill that process
        // instead of the cvs the engine has started.
        if (currentAccess() != CvsRepository::Access::Local)
            return;

        const CvsRepository repository({{"a.c", lines}, {"sub/s.c", lines}});
        const WorkingCopy copy = repository.checkOut("copy");
        copy.write("sub/s.c", "changed\n");

        // cvs runs the hook while it holds its locks.
        const WorkingCopy store(repository.root());
        // The parent of the script is the process that runs the hook. SIGKILL cannot be caught, so
        // cvs has no chance to remove its locks itself.
        const File killer = standIn(repository.workspace(), "kill -9 $PPID");
        QVERIFY(store.file("CVSROOT/commitinfo").remove());
        store.write("CVSROOT/commitinfo", "DEFAULT " + killer.toUtf8() + " %r\n");
        // A read lock with another host's name in it: the cleanup after the crash must leave it
        // alone.
        const File foreign = store.write("project/other/#cvs.rfl.elsewhere.1", "");
        Engine cvs;

        cvs.commit(copy.directory(), File());
        QVERIFY(cvs.drain());
        // value() gives an empty string if there is no failure, so the check fails instead of
        // reading past the end.
        QVERIFY(cvs.failures.value(0).startsWith("cvs commit: Process crashed"));
        QCOMPARE(repository.locks(), QStringList{foreign});
    }

    void stoppingAStatusLeavesNoLock()
    {
        QMap<QString, QByteArray> files;
        // So many files that their status does not fit into a pipe at once.
        for (int i = 0; i < 1500; ++i)
            files.insert(QString::number(i), lines);
        const CvsRepository repository(files, currentAccess());
        const WorkingCopy copy = repository.checkOut("copy");

        // Ends the command in two ways: by abort(), and by destroying the engine while cvs still
        // runs.
        for (const bool byDestruction : {false, true}) {
            Engine cvs;
            QEventLoop firstOutput;
            // Connected before the command is queued, so the first output cannot be missed.
            connect(&cvs, &Engine::statusAvailable, &firstOutput, &QEventLoop::quit);
            cvs.logStatus(copy.directory());
            firstOutput.exec();

            // The rest of its output overfills the pipe, so cvs cannot have finished and let go of its lock.
            if (!byDestruction) {
                const qsizetype reported = cvs.records.size();
                cvs.abort(CvsCommand::STATUS);
                QVERIFY(cvs.drain());
                // After an abort, output already on its way must not be reported any more.
                QCOMPARE(cvs.records.size(), reported);
            }
        }
        // Nothing waits for cvs after the engine is destroyed, so its lock may take a moment to
        // go.
        QTRY_COMPARE_WITH_TIMEOUT(repository.locks(), QStringList(), 30'000);
    }
};

QTEST_GUILESS_MAIN(RealCvsTest)
#include "RealCvsTest.moc"

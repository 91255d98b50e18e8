/*
 * Drives the program's main window with clicks and keys against a real cvs repository, then checks
 * the statuses shown, the files on disk, the log and what a second checkout receives. A test
 * builds the repository first, then the working copies, then the program, so that the program's
 * first look at the directory finds the prepared state. The answer to a modal dialog is set up
 * before the click that opens it, because the click may not return while the dialog is open. Cvs
 * runs in the background, so results are polled with EVENTUALLY_COMPARE, and plain QCOMPARE
 * follows once a wait has settled them.
 */
#include "../RunningProgram.h"
#include "app/commands/CvsAddDialog.h"
#include "app/commands/CvsCheckOutDialog.h"
#include "app/commands/CvsCommitDialog.h"
#include "app/commands/CvsLockDialog.h"
#include "app/commands/CvsRemoveDialog.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"
#include "support/CvsRepository.h"
#include "support/gui/ModalAnswer.h"
#include "text/TextEditor.h"
#include "views/TreeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

using Statuses = RunningProgram::Statuses;

// The comment is captured by value because the handler runs after this function has returned, when
// the referenced string may be gone.
ModalAnswer committing(const QString& comment)
{
    return ModalAnswer::to<CvsCommitDialog>([comment](CvsCommitDialog& dialog) {
        dialog.commentEditor().setPlainText(comment);
        ModalAnswer::click(dialog, "Commit");
    });
}

// The mode is the label of the button to click. The check before it also shows that an earlier
// choice does not stick: when two removals by renaming follow each other, the second dialog still
// has to start with deletion. If the check fails, it returns from the handler before anything is
// clicked.
ModalAnswer removing(const QString& mode)
{
    return ModalAnswer::to<CvsRemoveDialog>([mode](CvsRemoveDialog& dialog) {
        QCOMPARE(dialog.mode(), CvsRemoveDialog::DELETE_FILES);
        ModalAnswer::click(dialog, mode);
        ModalAnswer::click(dialog, "Remove");
    });
}

// Matches by name in the temporary directory shared with other processes, so an empty result also
// needs nothing else to have left such a file there.
QFileInfoList commentFiles()
{
    return QDir::temp().entryInfoList({"_cvs_commit_*"});
}

} // namespace

/// The cvs actions, from the click to the repository.
class CvsActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function, so options stored by one test, such as
    // DEFAULT_CVSROOT, do not reach the next.
    void init() { RunningProgram::forgetSettings(); }

    void checksOutAModule()
    {
        const CvsRepository repository({{"a.c", "a\n"}, {"doc/notes", "n\n"}});
        const RunningProgram program(repository.workspace());

        // The fields have no names to go by, so they are taken in the order findChildren() yields
        // them: root, module, local directory. A new line edit placed before these in the dialog
        // would shift the indexes.
        auto answer = ModalAnswer::to<CvsCheckOutDialog>([&](CvsCheckOutDialog& dialog) {
            const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
            QTest::keyClicks(fields[0], repository.root());
            QTest::keyClicks(fields[1], CvsRepository::module);
            ModalAnswer::click(dialog, "Use a different name for the local directory");
            QTest::keyClicks(fields[2], "mine");
            // Return in the last field accepts the dialog, so no button is clicked here.
            QTest::keyClick(fields[2], Qt::Key_Return);
        });
        program.clickToolButton(program.browser().cvsCheckOutAction());

        // The directory "mine" is created by the checkout itself and can be opened only after the
        // command has ended.
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        program.doubleClick("mine");
        // Folders carry no entry among the statuses: "CVS" and "doc" show up in the names below,
        // but not here.
        EVENTUALLY_COMPARE(program.statuses(), (Statuses{{"a.c", FileInfo::UP_TO_DATE}}));
        QCOMPARE(program.names(), (QStringList{"CVS", "doc", "a.c"}));
        QCOMPARE(OptionStore::get().text("DEFAULT_CVSROOT"), repository.root());
    }

    void aPasswordInTheRootIsNeitherStoredNorLogged()
    {
        const RunningProgram program(QDir::homePath());
        OptionStore::get().setRaw("CVS", "true");

        auto answer = ModalAnswer::to<CvsCheckOutDialog>([](CvsCheckOutDialog& dialog) {
            const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
            // Here "joe" is the user and "s3cret" the password, separated by a colon as in the
            // usual pserver notation.
            QTest::keyClicks(fields[0], ":pserver:joe:s3cret@host:/cvs");
            // The trailing carriage return acts as the Return key and accepts the dialog.
            QTest::keyClicks(fields[1], "module\r");
        });
        program.clickToolButton(program.browser().cvsCheckOutAction());

        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        // Just ":s3cret" is cut out. User, host and path stay, so the stored root can still serve
        // as the default for the next checkout.
        QCOMPARE(OptionStore::get().text("DEFAULT_CVSROOT"), ":pserver:joe@host:/cvs");
        // Checked after the last command has ended, when the log holds all that the checkout
        // wrote.
        QVERIFY(!program.log().contains("s3cret"));
    }

    void addsAndCommitsFilesWithASubdirectory()
    {
        const CvsRepository repository({{"lib/old.c", "old\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // This change sits in a subdirectory, so it reaches the repository only if the commit
        // descends into the selected folder.
        mine.write("lib/old.c", "changed\n");
        mine.write("new.c", "new\n");
        mine.write("private.txt", "not for others\n");
        const RunningProgram program(mine.directory(), FileSelectionFrame::Details);

        program.click("new.c");
        program.click("private.txt", Qt::ShiftModifier);
        // Both files are offered and selected at first. A click on the row of private.txt takes it
        // out again, which leaves new.c to be added. The click goes by position, hence the check
        // that the first row is the expected one.
        auto leaveOneOut = ModalAnswer::to<CvsAddDialog>([](CvsAddDialog& dialog) {
            const QModelIndex first = dialog.model().index(0, 0);
            QCOMPARE(first.data(), "private.txt");
            QTest::mouseClick(dialog.list().viewport(), Qt::LeftButton, {},
                              dialog.list().visualRect(first).center());
            ModalAnswer::click(dialog, "Add");
        });
        program.clickToolButton(program.browser().cvsAddAction());
        // Waiting for both statuses shows that the file left out is still unknown to cvs, not
        // merely that the other was added.
        EVENTUALLY_COMPARE(program.statuses(), (Statuses{{"new.c", FileInfo::LOCALLY_ADDED},
                                                         {"private.txt", FileInfo::UNKNOWN}}));

        // Holds a blank line and characters from several scripts, which take two or three bytes
        // each in UTF-8. A conversion to a narrower encoding, or a comment cut at the blank line,
        // would make the search in the log below fail.
        const QString comment = "Zażółć gęślą\n\n日本語 — €";
        // The range joins a folder with a changed file inside and a newly added file, so one
        // commit has to handle both kinds.
        program.click("lib");
        program.click("new.c", Qt::ShiftModifier);
        auto commit = committing(comment);
        program.choose("Commit");
        EVENTUALLY_COMPARE(program.status("new.c"), FileInfo::UP_TO_DATE);
        // The queue has to be empty before the repository and the temporary directory are
        // examined.
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);

        // A fresh checkout sees what has reached the repository and nothing that exists in the
        // first working copy alone.
        const WorkingCopy theirs = repository.checkOut("theirs");
        QCOMPARE(theirs.read("new.c"), "new\n");
        QCOMPARE(theirs.read("lib/old.c"), "changed\n");
        QVERIFY(!theirs.file("private.txt").exists());
        // The log is compared as bytes, since cvs hands the comment back just as it was stored.
        for (const QString name : {"new.c", "lib/old.c"})
            QVERIFY2(theirs.cvs({"log", name}).contains(comment.toUtf8()), qPrintable(name));
        // The file that carried the comment to cvs must be gone once the commit is over.
        QVERIFY(commentFiles().isEmpty());
    }

    void updatesAFileAndThenTheDirectory()
    {
        const CvsRepository repository({{"a.c", "1\n"}, {"b.c", "1\n"}, {"lib/c.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // Committing from another working copy leaves "mine" one revision behind, with new.c
        // missing from its disk altogether.
        repository.checkOut("theirs").commit(
            {{"a.c", "2\n"}, {"b.c", "2\n"}, {"lib/c.c", "2\n"}, {"new.c", "2\n"}});
        const RunningProgram program(mine.directory());
        // The file is listed although it does not exist locally, so its name can come only from
        // asking the repository.
        EVENTUALLY_COMPARE(program.status("new.c"), FileInfo::REMOTELY_ADDED);

        program.click("a.c");
        program.choose("Update");
        EVENTUALLY_COMPARE(program.status("a.c"), FileInfo::UP_TO_DATE);
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        // The contents are joined to check two files at once: "2\n" from the updated a.c, then
        // "1\n" from b.c, which was not selected and must stay old.
        QCOMPARE(mine.read("a.c") + mine.read("b.c"), "2\n1\n");

        program.clickToolButton(program.browser().cvsUpdateDirectoryAction());
        EVENTUALLY_COMPARE(program.statuses(), (Statuses{{"a.c", FileInfo::UP_TO_DATE},
                                                         {"b.c", FileInfo::UP_TO_DATE},
                                                         {"new.c", FileInfo::UP_TO_DATE}}));
        // The directory update also reaches into lib, which the update of a single file left
        // alone.
        QCOMPARE(mine.read("b.c") + mine.read("lib/c.c"), "2\n2\n");
        // The selection made before both updates has to survive the refreshing of the view.
        QCOMPARE(program.selectedNames(), QStringList{"a.c"});
    }

    void selectingEverythingLeavesTheCvsFolderOut()
    {
        const CvsRepository repository({{"a.c", "1\n"}, {"lib/b.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // One file needs an update and the other a commit, so each of the two commands below has
        // work to do.
        repository.checkOut("theirs").commit({{"lib/b.c", "2\n"}});
        mine.write("a.c", "mine\n");
        const RunningProgram program(mine.directory(), FileSelectionFrame::Details);

        program.click("a.c");
        program.press(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A does select the CVS folder. It is therefore the commands that have to leave it
        // out, not the selection.
        QCOMPARE(program.selectedNames(), (QStringList{"CVS", "a.c", "lib"}));
        // The commit is requested without waiting for the update, so the two have to get along
        // when asked for in quick succession.
        program.choose("Update");
        auto commit = committing({});
        program.choose("Commit");

        // Both conditions are in one expression, so they must hold at the same moment. Waiting for
        // them one after the other could accept a status that a later command changes again.
        EVENTUALLY(program.status("a.c") == FileInfo::UP_TO_DATE && program.pendingCommands() == 0);
        QCOMPARE(mine.read("lib/b.c"), "2\n");
        // A command that was given the CVS folder and failed on it would show up in the log, even
        // if the files came out right.
        QVERIFY2(!program.log().contains("ended with errors"), qPrintable(program.log()));
    }

    void removesByDeletingAndByRenaming()
    {
        const CvsRepository repository({{"a.txt", "a\n"}, {"b.txt", "b\n"}, {"stays.txt", "s\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        const RunningProgram program(mine.directory());

        // The first element spells out std::pair so that the type of the list can be deduced; the
        // second is converted to it.
        for (const auto& [name, mode] :
             {std::pair{"a.txt", "Remove files from disk"}, {"b.txt", "Rename files on disk"}}) {
            program.click(name);
            auto answer = removing(mode);
            program.clickToolButton(program.browser().cvsRemoveAction());
            EVENTUALLY_COMPARE(program.status(name), FileInfo::LOCALLY_REMOVED);
            // In both modes the file disappears under its own name, as cvs refuses to remove a
            // file that is still there.
            QVERIFY(!mine.file(name).exists());
        }
        // Renaming puts "_removed" before the extension, so b.txt becomes b_removed.txt and keeps
        // its content.
        QCOMPARE(mine.read("b_removed.txt"), "b\n");

        auto commit = committing({});
        // Committing the directory takes in both removals without selecting files that are no
        // longer on disk.
        program.clickToolButton(program.browser().cvsCommitDirectoryAction());
        // The removed names vanish from the list, while the renamed copy stays as a file unknown
        // to cvs.
        EVENTUALLY_COMPARE(program.statuses(), (Statuses{{"b_removed.txt", FileInfo::UNKNOWN},
                                                         {"stays.txt", FileInfo::UP_TO_DATE}}));
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        QCOMPARE(QDir(repository.checkOut("theirs").directory()).entryList(QDir::Files),
                 QStringList{"stays.txt"});
    }

    void theOnlyCopyOfAFileOrOfItsChangesIsKeptUnlessChosen()
    {
        const CvsRepository repository({{"conflict.txt", "1\n"},
                                        {"kept.txt", "k\n"},
                                        {"merge.txt", "1\n2\n3\n"},
                                        {"written.txt", "w\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        repository.checkOut("theirs").commit({{"conflict.txt", "theirs\n"}, {"merge.txt", "theirs\n2\n3\n"}});
        mine.write("conflict.txt", "mine\n");
        mine.write("merge.txt", "1\n2\nmine\n");
        mine.write("new.txt", "new\n");
        // Added but not committed: cvs knows the name, yet the repository holds no copy of the
        // content.
        mine.cvs({"add", "new.txt"});
        // Updating now writes both versions with conflict markers into the file. That text is
        // saved below, to prove later that it was not touched.
        mine.cvs({"-Q", "update", "conflict.txt"});
        const QByteArray conflict = mine.read("conflict.txt");
        mine.write("stray.txt", "stray\n");
        const RunningProgram program(mine.directory(), FileSelectionFrame::Details);
        // Once this status has arrived the others have been read too, so the next two are compared
        // without waiting.
        EVENTUALLY_COMPARE(program.status("merge.txt"), FileInfo::MERGE);
        QCOMPARE(program.status("conflict.txt"), FileInfo::CONFLICT);
        QCOMPARE(program.status("written.txt"), FileInfo::UP_TO_DATE);

        // The status shown no longer holds for a file changed since.
        mine.write("written.txt", "written\n");
        // The range covers six files: two without a copy in the repository, three with local
        // changes, and kept.txt, which can be restored and is the one selected by default.
        program.click("conflict.txt");
        program.click("written.txt", Qt::ShiftModifier);
        auto byDefault = ModalAnswer::to<CvsRemoveDialog>([](CvsRemoveDialog& dialog) {
            QCOMPARE(dialog.mode(), CvsRemoveDialog::DELETE_FILES);
            QCOMPARE(dialog.selectedFiles().size(), 1);
            QCOMPARE(dialog.selectedFiles().first().file().localName(), "kept.txt");
            ModalAnswer::click(dialog, "Remove");
        });
        program.clickToolButton(program.browser().cvsRemoveAction());
        QVERIFY(byDefault.wait());
        QVERIFY2(byDefault.text().contains("no copy of these 2 files") &&
                     byDefault.text().contains("new.txt\nstray.txt"),
                 qPrintable(byDefault.text()));
        // The file written.txt is counted although its status was read before it changed, so the
        // dialog has to look at the file itself and not just at the status.
        QVERIFY2(byDefault.text().contains("local changes of these 3 files") &&
                     byDefault.text().contains("conflict.txt\nmerge.txt\nwritten.txt"),
                 qPrintable(byDefault.text()));
        EVENTUALLY_COMPARE(program.status("kept.txt"), FileInfo::LOCALLY_REMOVED);
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        // Files left unselected must still have their content, whatever the warning said about
        // them.
        QCOMPARE(mine.read("new.txt") + mine.read("stray.txt"), "new\nstray\n");
        QCOMPARE(mine.read("conflict.txt"), conflict);
        QCOMPARE(mine.read("written.txt") + mine.read("merge.txt"), "written\n1\n2\nmine\n");
        QVERIFY(program.log().contains("cvs remove completed."));

        // Chosen all the same, a changed file is removed, but one that cvs does not know cannot be.
        program.click("stray.txt");
        program.click("written.txt", Qt::ShiftModifier);
        auto chosen = ModalAnswer::to<CvsRemoveDialog>([](CvsRemoveDialog& dialog) {
            // Both files would lose something, so none is selected at first and there is nothing
            // to confirm until "Select All" is clicked.
            QVERIFY(!dialog.okButton()->isEnabled());
            ModalAnswer::click(dialog, "Select All");
            ModalAnswer::click(dialog, "Rename files on disk");
            ModalAnswer::click(dialog, "Remove");
        });
        auto failure = ModalAnswer::clicking<InformationDialog>("Close");
        program.clickToolButton(program.browser().cvsRemoveAction());
        QVERIFY(chosen.wait());
        // A single file is named within the sentence, unlike the counted lists that the first
        // dialog shows.
        QVERIFY2(chosen.text().contains("no copy of 'stray.txt'") &&
                     chosen.text().contains("local changes of 'written.txt'"),
                 qPrintable(chosen.text()));
        QVERIFY(failure.wait());
        // The text between backquote and apostrophe is the message of cvs itself, passed on to the
        // user.
        QVERIFY2(failure.text().contains("nothing known about `stray.txt'"), qPrintable(failure.text()));
        EVENTUALLY_COMPARE(program.status("written.txt"), FileInfo::LOCALLY_REMOVED);
        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        // Still the one from the first removal: a command that failed for one of its files is not
        // reported as completed.
        QCOMPARE(program.log().count("cvs remove completed."), 1);
        // Renaming happens before cvs is asked, so stray.txt has its new name even though cvs then
        // refuses it.
        QCOMPARE(mine.read("stray_removed.txt") + mine.read("written_removed.txt"), "stray\nwritten\n");
    }

    void aFileThatCannotBeRenamedIsNotRemoved()
    {
        const CvsRepository repository({{"a.txt", "a\n"}, {"b.txt", "b\n"}, {"lost.txt", "l\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        mine.write("a_removed.txt", "precious\n");
        // Nothing is ever created at "elsewhere", so b_removed.txt is a dangling link. A test for
        // existence that follows links would report the name as free, but the link still has to
        // count as taken.
        QVERIFY(QFile::link(mine.file("elsewhere"), mine.file("b_removed.txt")));
        // Without file names, cvs remove schedules the files missing from disk. This one is the
        // bait: it would be marked for removal if the command ran with an empty list after the
        // failed renaming.
        QVERIFY(mine.file("lost.txt").remove());
        const RunningProgram program(mine.directory(), FileSelectionFrame::Details);

        for (const QString stem : {"a", "b"}) {
            program.click(stem + ".txt");
            auto answer = removing("Rename files on disk");
            auto notice = ModalAnswer::clicking<InformationDialog>("Close");
            program.clickToolButton(program.browser().cvsRemoveAction());
            QVERIFY(notice.wait());
            QVERIFY2(notice.text().contains(stem + "_removed.txt': Destination file exists"),
                     qPrintable(notice.text()));
        }

        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        QCOMPARE(mine.read("a.txt") + mine.read("b.txt") + mine.read("a_removed.txt"), "a\nb\nprecious\n");
        // A scheduled removal appears in CVS/Entries as a minus before the revision, for example
        // "/lost.txt/-1.1/". None may be found for any of the three files.
        QVERIFY(!mine.read("CVS/Entries").contains("/-1."));
    }

    void aRefusedCommitSaysWhyAndKeepsItsComment()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // A newer revision from elsewhere makes cvs refuse the commit below, since a.c is then out
        // of date.
        repository.checkOut("theirs").commit({{"a.c", "theirs\n"}});
        mine.write("a.c", "mine\n");
        const RunningProgram program(mine.directory());

        auto commit = committing("Hard-won words");
        auto refusal = ModalAnswer::clicking<InformationDialog>("Close");
        program.clickToolButton(program.browser().cvsCommitDirectoryAction());
        QVERIFY(refusal.wait());
        QVERIFY2(
            refusal.text().startsWith("Commit aborted for the following reason:\n Up-to-date check failed"),
            qPrintable(refusal.text()));

        // The first round shows that the refused comment is offered again. The second shows that
        // text typed into a cancelled dialog does not replace it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto again = ModalAnswer::to<CvsCommitDialog>([](CvsCommitDialog& dialog) {
                QCOMPARE(dialog.comment(), "Hard-won words");
                dialog.commentEditor().setPlainText("Second thoughts");
                ModalAnswer::click(dialog, "Cancel");
            });
            program.clickToolButton(program.browser().cvsCommitDirectoryAction());
        }
    }

    void nothingIsCommittedWithoutItsComment()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        mine.write("a.c", "2\n");
        const RunningProgram program(mine.directory());
        // The program's first command has to be over before the environment changes, so that the
        // notice below can only stem from the commit.
        EVENTUALLY(program.log().contains("cvs -n update completed"));

        // The guard reads the old value when it is created, hence before the next line. It also
        // restores the variable when a failing check returns early, so later tests keep their
        // temporary directory.
        const auto restore = qScopeGuard([before = qgetenv("TMPDIR")] { qputenv("TMPDIR", before); });
        qputenv("TMPDIR", "/nowhere");
        auto commit = committing("Words");
        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        program.clickToolButton(program.browser().cvsCommitDirectoryAction());
        QVERIFY(notice.wait());
        QVERIFY2(notice.text().contains("'/nowhere': No such file"), qPrintable(notice.text()));
        // The failure to write the comment must stop the commit before cvs is started, as a
        // started command would be in the log.
        QVERIFY(!program.log().contains("cvs commit"));
    }

    void aLockAbortsEverythingWhenTheUserSaysSo()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        mine.write("a.c", "2\n");
        const RunningProgram program(mine.directory());
        EVENTUALLY(program.log().contains("cvs -n update completed"));
        // Set after the first update has completed, so the commit is the first command to meet the
        // lock.
        repository.setLocked(true);

        auto commit = committing("Words");
        auto lock = ModalAnswer::to<CvsLockDialog>([&](CvsLockDialog& dialog) {
            QVERIFY2(dialog.text().startsWith("Found CVS lock in '" + repository.moduleDirectory() +
                                              "' held by user '"),
                     qPrintable(dialog.text()));
            // Two commands are still pending at this point, and the answer has to put an end to
            // both.
            QCOMPARE(program.pendingCommands(), 2);
            QCOMPARE(commentFiles().size(), 1);
            // While the commit waits, its comment lies in a shared directory, so neither the group
            // nor others may read it.
            QVERIFY(!(commentFiles().first().permissions() & (QFile::ReadGroup | QFile::ReadOther)));
            // Here "Ok" means giving up; "Cancel" in the same dialog means to go on waiting, as
            // the next test shows.
            ModalAnswer::click(dialog, "Ok");
        });
        program.clickToolButton(program.browser().cvsCommitDirectoryAction());
        QVERIFY(lock.wait());

        EVENTUALLY_COMPARE(program.pendingCommands(), 0);
        QVERIFY(program.log().contains("cvs commit aborted."));
        QVERIFY(commentFiles().isEmpty());
        // The test's own lock goes first. What locks() finds afterwards would be left over from
        // the aborted command, and the checkout below would otherwise run into the lock as well.
        repository.setLocked(false);
        QCOMPARE(repository.locks(), QStringList());
        QCOMPARE(repository.checkOut("theirs").read("a.c"), "1\n");
    }

    void aLockIsWaitedOutWhenTheUserSaysSo()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        repository.setLocked(true);

        // Prepared before the program is created, because the lock is already met by the commands
        // that run on starting up.
        auto lock = ModalAnswer::clicking<CvsLockDialog>("Cancel");
        const RunningProgram program(mine.directory());
        QVERIFY(lock.wait());
        // The dialog is closed, but neither command has been dropped.
        QCOMPARE(program.pendingCommands(), 2);

        repository.setLocked(false);
        // The status arrives without another click, so the waiting command went on by itself once
        // the lock was gone.
        EVENTUALLY_COMPARE(program.status("a.c"), FileInfo::UP_TO_DATE);
    }
};

QTEST_MAIN(CvsActionsTest)
#include "CvsActionsTest.moc"

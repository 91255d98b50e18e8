/*
 * Works the whole program by keys and clicks, and compares what the browser shows with real files
 * and cvs working copies. A test usually builds its files first, starts a RunningProgram on them,
 * acts, and polls until listings and commands have caught up. A ModalAnswer has to exist before
 * the action that opens its dialog, because that action may return only after the dialog has been
 * closed. Tests that concern both views take the view mode from a data column and run once for
 * each.
 */
#include "../RunningProgram.h"
#include "app/ViewModeMenu.h"
#include "app/browser/FileInformationDialog.h"
#include "app/commands/RemoveFilesDialog.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"
#include "navigation/path/PathEditor.h"
#include "support/CvsRepository.h"
#include "support/gui/ModalAnswer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>

using Statuses = RunningProgram::Statuses;

class FileBrowserTest : public QObject
{
    Q_OBJECT

private:
    static void _addViewModes()
    {
        // The column name has to match the variable that the tests name in QFETCH.
        QTest::addColumn<FileSelectionFrame::ViewMode>("mode");
        QTest::newRow("icons") << FileSelectionFrame::Icons;
        QTest::newRow("details") << FileSelectionFrame::Details;
    }

private slots:
    // Qt Test calls this before each data row as well, so options saved by one run cannot reach
    // the next.
    void init() { RunningProgram::forgetSettings(); }

    void showsEachStatus()
    {
        const QByteArray text = "1\n2\n3\n4\n5\n6\n7\n";
        QMap<QString, QByteArray> files;
        for (const char* name : {".hidden", "same", "edited", "dropped", "behind", "gone", "both", "clash"})
            files[name] = text;
        const CvsRepository repository(files);
        // Both copies are checked out before anything else is committed, so `mine` stays behind
        // whatever `theirs` commits.
        const WorkingCopy mine = repository.checkOut("mine");
        const WorkingCopy theirs = repository.checkOut("theirs");

        theirs.cvs({"remove", "-f", "gone"});
        theirs.cvs({"commit", "-m", "gone"});
        theirs.commit({{"behind", "x\n"}, {"both", "x\n" + text}, {"clash", "theirs\n"}, {"coming", "x\n"}});
        for (const char* name : {".hidden", "edited", "both", "clash", "added", "stranger"})
            mine.write(name, text + "mine\n");
        // "added" and "stranger" are both new on the disk. Telling cvs about the first alone makes
        // one LOCALLY_ADDED and the other UNKNOWN.
        mine.cvs({"add", "added"});
        // With -f cvs deletes the file as well, so the row of "dropped" has to come from cvs and
        // not from the disk.
        mine.cvs({"remove", "-f", "dropped"});

        const RunningProgram program(mine.directory());
        program.browser().showHiddenFilesAction()->trigger();
        // No pending commands would also hold before the first one is queued, so the log has to
        // show that the update was started.
        EVENTUALLY(program.log().contains("cvs -n update") && program.pendingCommands() == 0);
        EVENTUALLY_COMPARE(program.statuses(), (Statuses{
                                                   {".hidden", FileInfo::LOCALLY_MODIFIED},
                                                   {"same", FileInfo::UP_TO_DATE},
                                                   {"edited", FileInfo::LOCALLY_MODIFIED},
                                                   {"added", FileInfo::LOCALLY_ADDED},
                                                   {"dropped", FileInfo::LOCALLY_REMOVED},
                                                   {"behind", FileInfo::REMOTELY_MODIFIED},
                                                   {"coming", FileInfo::REMOTELY_ADDED},
                                                   {"gone", FileInfo::REMOTELY_REMOVED},
                                                   {"both", FileInfo::MERGE},
                                                   {"clash", FileInfo::CONFLICT},
                                                   {"stranger", FileInfo::UNKNOWN},
                                               }));

        const auto enabledFor = [&](const QString& name) {
            program.click(name);
            const FileSelectionFrame& browser = program.browser();
            QStringList texts;
            // The expected strings below follow the order of this list.
            for (const QAction* action :
                 {browser.editAction(), browser.deleteAction(), browser.cvsAddAction(),
                  browser.cvsRemoveAction(), browser.cvsCommitAction()}) {
                if (action->isEnabled())
                    texts << action->text();
            }
            return texts.join(", ");
        };
        // "CVS" is a folder, and so was not among the statuses, which cover documents only.
        // "dropped" has no file left to edit, but its removal can still be committed.
        QCOMPARE(enabledFor("CVS"), "Delete This Folder, Add, Commit");
        QCOMPARE(enabledFor("dropped"), "Delete This File, Remove, Commit");
        QCOMPARE(enabledFor("both"), "Edit This File, Delete This File, Add, Remove, Commit");

        // The last enabledFor() left "both" selected, so the dialog describes a file whose status
        // is MERGE.
        auto properties = ModalAnswer::clicking<FileInformationDialog>("Close");
        program.press(Qt::Key_Return, Qt::AltModifier);
        QVERIFY2(properties.text().contains("Needs merge with repository version"),
                 qPrintable(properties.text()));
    }

    void navigates_data() { _addViewModes(); }
    void navigates()
    {
        QFETCH(FileSelectionFrame::ViewMode, mode);
        const QTemporaryDir top;
        const WorkingCopy tree(top.filePath("tree"));
        tree.write("outer.txt", "o");
        tree.write("sub/inner.txt", "i");
        // Only the details view has a row that leads up, so the expected names differ by mode.
        const QStringList up = mode == FileSelectionFrame::Details ? QStringList{".."} : QStringList();
        const QStringList outer = up + QStringList{"sub", "outer.txt"};
        const QStringList inner = up + QStringList{"inner.txt"};

        const RunningProgram program(tree.directory(), mode);
        const FileSelectionFrame& browser = program.browser();
        EVENTUALLY_COMPARE(program.names(), outer);
        // A view that already has the focus would get no focus event from setFocus(), so the focus
        // is taken away first.
        browser.view().clearFocus();
        browser.view().setFocus(Qt::TabFocusReason);
        QVERIFY(program.window().windowTitle().startsWith("tree - Quorlend"));
        QVERIFY(!browser.previousDirectoryAction()->isEnabled());
        QVERIFY(program.log().contains("'" + tree.directory() + "': not a CVS path"));

        program.doubleClick("sub");
        EVENTUALLY_COMPARE(program.names(), inner);
        QVERIFY(program.window().windowTitle().startsWith("sub - Quorlend"));

        program.clickToolButton(browser.previousDirectoryAction());
        EVENTUALLY_COMPARE(program.names(), outer);
        QVERIFY(program.window().windowTitle().startsWith("tree - Quorlend"));

        // This leads back into "sub". No wait is needed in between, because doubleClick() waits
        // for the row of "inner.txt".
        program.clickToolButton(browser.nextDirectoryAction());
        program.doubleClick("inner.txt");
        EVENTUALLY_COMPARE(program.editorCalls(), QStringList{"edit " + tree.file("sub/inner.txt")});

        // The icon view has no ".." to click, so there the tool button has to lead to the same
        // place.
        if (mode == FileSelectionFrame::Details)
            program.doubleClick("..");
        else
            program.clickToolButton(browser.parentDirectoryAction());
        EVENTUALLY_COMPARE(program.names(), outer);
        QCOMPARE(browser.path(), tree.directory());
    }

    void theRowThatLeadsUpIsFollowed_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none;
        // Qt Test takes the type of a cell from the value streamed in, and it must be that of the
        // column: a lone enumerator is a KeyboardModifier, not KeyboardModifiers, and has to be
        // converted.
        QTest::newRow("Ctrl+Home") << Qt::Key_Home << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Home") << Qt::Key_Home << none;
        QTest::newRow("Up") << Qt::Key_Up << none;
        QTest::newRow("Ctrl+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Page Up") << Qt::Key_PageUp << none;
        QTest::newRow("Shift+Home") << Qt::Key_Home << Qt::KeyboardModifiers(Qt::ShiftModifier);
        // Key_unknown is never pressed; the test takes it as the sign to click the row instead.
        QTest::newRow("a click") << Qt::Key_unknown << none;
    }
    void theRowThatLeadsUpIsFollowed()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        // The rows read "..", "b.c", "c.c". From "b.c" a single Up reaches "..", and End leads to
        // another file than the one chosen first.
        tree.write("b.c", "b");
        tree.write("c.c", "c");
        const RunningProgram program(tree.directory(), FileSelectionFrame::Details);
        program.click("b.c");
        QCOMPARE(program.browser().pathEditor().path(), tree.file("b.c"));

        // The row cannot be selected, and the bar would go on showing the file that was chosen before it.
        if (key == Qt::Key_unknown)
            program.click("..");
        else
            program.press(key, modifiers);
        // The row is current without being selected, so the bar has to follow the current row too.
        // It shows the directory being browsed, not the parent that ".." leads to.
        QCOMPARE(program.browser().view().currentIndex().data().toString(), "..");
        QCOMPARE(program.browser().pathEditor().path(), tree.directory());

        program.press(Qt::Key_End);
        QCOMPARE(program.browser().pathEditor().path(), tree.file("c.c"));
    }

    void aFolderThatIsGoneIsNotEntered_data() { _addViewModes(); }
    void aFolderThatIsGoneIsNotEntered()
    {
        QFETCH(FileSelectionFrame::ViewMode, mode);
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("gone/inner.txt", "");
        tree.write("kept.txt", "");

        const RunningProgram program(tree.directory(), mode);
        EVENTUALLY(program.names().contains("gone"));
        QVERIFY(tree.file("gone").removeRecursive());

        // Before the listing has caught up with it.
        program.doubleClick("gone");
        // The first is what the bar shows, the second the directory being browsed; neither may
        // move to the missing folder.
        QCOMPARE(program.browser().pathEditor().path(), tree.directory());
        QCOMPARE(program.browser().path(), tree.directory());
        // No refresh is asked for here: the row has to vanish by itself, and the other rows must
        // stay.
        EVENTUALLY(!program.names().contains("gone"));
        QVERIFY(program.names().contains("kept.txt"));
    }

    void aListingOfTheDirectoryJustLeftIsDropped()
    {
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("left/old", "");
        tree.write("shown/new", "");

        const RunningProgram program(tree.file("left"));
        // The switch comes at once, while the listing of "left" may still be under way.
        program.browser().setFile(tree.file("shown"));
        QStringList seen;
        // Notes the names at each change of the layout. The final comparison alone would miss a
        // row of "left" that showed up for a moment.
        connect(&program.browser().model(), &ItemModel::layoutChanged, this,
                [&] { seen += program.names(); });
        EVENTUALLY_COMPARE(program.names(), QStringList{"new"});
        QVERIFY(!seen.contains("old"));

        // A change on the disk must be noticed in the directory that is now shown, without a
        // refresh.
        QVERIFY(tree.file("shown/new").remove());
        EVENTUALLY_COMPARE(program.names(), QStringList());
    }

    void followsADirectoryThatIsDeletedAndMadeAgain()
    {
        const CvsRepository repository({{"a.c", "a\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        const RunningProgram program(mine.file("a.c"));
        EVENTUALLY(program.log().contains("cvs -n update completed") && program.pendingCommands() == 0);

        // The directory goes together with its files, so the revisions of "a.c" must be cleared as
        // well as the names.
        QVERIFY(mine.directory().removeRecursive());
        EVENTUALLY_COMPARE(program.names(), QStringList());
        QCOMPARE(program.revisionNames(), QStringList());

        mine.write("first", "");
        // The directory exists again, and F5 makes the browser look at it. "second" is then
        // written without another F5, so it appears only if the new directory is being followed.
        program.press(Qt::Key_F5);
        EVENTUALLY_COMPARE(program.names(), QStringList{"first"});
        mine.write("second", "");
        EVENTUALLY_COMPARE(program.names(), (QStringList{"first", "second"}));
    }

    void aRefreshKeepsTheUsersSelection_data() { _addViewModes(); }
    void aRefreshKeepsTheUsersSelection()
    {
        QFETCH(FileSelectionFrame::ViewMode, mode);
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        for (const char* name : {"folder/x", "a", "b", "opened"})
            tree.write(name, "");

        const RunningProgram program(tree.file("opened"), mode);
        EVENTUALLY_COMPARE(program.selectedNames(), QStringList{"opened"});
        QCOMPARE(program.browser().pathEditor().path(), tree.file("opened"));

        for (const QStringList& chosen : {QStringList{"folder"}, QStringList{"a", "b"}}) {
            program.click(chosen.first());
            // For "folder" alone the first and last names are the same row, and one row stays
            // selected; for "a" and "b" the click extends the selection over both.
            program.click(chosen.last(), Qt::ShiftModifier);
            // "z-folder", then "z-a". Its row proves that a new listing has arrived before the
            // selection is compared.
            const QString newcomer = "z-" + chosen.first();
            tree.write(newcomer, "");
            program.press(Qt::Key_F5);
            EVENTUALLY(program.names().contains(newcomer));
            QCOMPARE(program.selectedNames(), chosen);
        }

        auto* menu = program.window().findChild<ViewModeMenu*>();
        // The menu is not opened here, so its signal is sent by hand before its entries are read.
        emit menu->aboutToShow();
        const QList<QAction*> modes = menu->actions();
        const QString deleteText = program.browser().deleteAction()->text();
        // Switching the view moves the same selection to another widget, so nobody may be told of
        // a change.
        const QSignalSpy changes(&program.browser(), &FileSelectionFrame::selectionChanged);
        (modes[0]->isChecked() ? modes[1] : modes[0])->trigger();
        QCOMPARE_NE(program.browser().viewMode(), mode);
        QCOMPARE(program.selectedNames(), (QStringList{"a", "b"}));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(program.browser().deleteAction()->text(), deleteText);
        // `mode` is the one before the switch: a run that began with icons now shows details, and
        // with them the ".." row.
        QCOMPARE(program.names().contains(".."), mode == FileSelectionFrame::Icons);
        QVERIFY(program.browser().view().hasFocus());
    }

    void deletesOnlyWhatIsSelected()
    {
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("elsewhere/precious", "p");
        tree.write("shown/folder/deep/file", "");
        tree.write("shown/z-stays", "");
        // One link leads to a folder with contents, the other to nothing. Deleting must remove the
        // links themselves: following the first would destroy "precious", and taking the second
        // for a missing file would leave it behind.
        QVERIFY(QFile::link(tree.file("elsewhere"), tree.file("shown/link")));
        QVERIFY(QFile::link(tree.file("nowhere"), tree.file("shown/broken")));
        const RunningProgram program(tree.file("shown"), FileSelectionFrame::Details);

        program.click("folder");
        program.click("broken", Qt::ShiftModifier);
        // "Cancel" comes first; the check at the top of the second round then shows that it
        // deleted nothing.
        for (const QString button : {"Cancel", "Delete"}) {
            QVERIFY(tree.file("shown/folder/deep/file").exists());
            auto answer = ModalAnswer::clicking<RemoveFilesDialog>(button);
            program.press(Qt::Key_Delete);
            QVERIFY2(answer.text().contains("Permanently delete 3 items ?"), qPrintable(answer.text()));
        }

        EVENTUALLY_COMPARE(program.names(), (QStringList{"..", "z-stays"}));
        QCOMPARE(tree.read("elsewhere/precious"), "p");
        QVERIFY(!program.browser().deleteAction()->isEnabled());
        // With nothing selected any more, the bar falls back to the directory.
        QCOMPARE(program.browser().pathEditor().path(), tree.file("shown"));
    }

    void deletesNothingThatCameAfterTheChoice_data() { _addViewModes(); }
    void deletesNothingThatCameAfterTheChoice()
    {
        QFETCH(FileSelectionFrame::ViewMode, mode);
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        tree.write("a", "");
        tree.write("c", "");
        const RunningProgram program(tree.directory(), mode);

        program.click("a");
        program.press(Qt::Key_A, Qt::ControlModifier);
        // "b" is listed between the two selected rows, where a selection kept as a range from "a"
        // to "c" would take it in.
        tree.write("b", "between");
        EVENTUALLY(program.names().contains("b"));
        QCOMPARE(program.selectedNames(), (QStringList{"a", "c"}));

        // While the question is open, the file "c" gives way to a folder of the same name. The
        // user agreed to delete a file, so the folder and its contents have to survive, and a
        // notice has to appear.
        auto question = ModalAnswer::to<RemoveFilesDialog>([&](RemoveFilesDialog& dialog) {
            QVERIFY(tree.file("c").remove());
            tree.write("c/file", "inside");
            ModalAnswer::click(dialog, "Delete");
        });
        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        program.press(Qt::Key_Delete);
        QVERIFY(notice.wait());
        QVERIFY(!tree.file("a").exists());
        QCOMPARE(tree.read("b") + tree.read("c/file"), "betweeninside");
    }

    void saysWhyAFileCannotBeDeleted()
    {
        // Not even the superuser may delete these.
        const RunningProgram program("/proc/sys/kernel/ostype");
        // Starting on a file selects it, and the menu entry below acts on that selection.
        EVENTUALLY_COMPARE(program.selectedNames(), QStringList{"ostype"});

        auto question = ModalAnswer::clicking<RemoveFilesDialog>("Delete");
        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        program.choose("Delete This File");
        QVERIFY(notice.wait());
        // Only the beginning is compared; the wording of the reason after the colon is left open.
        QVERIFY2(notice.text().startsWith("Unable to delete '/proc/sys/kernel/ostype': "),
                 qPrintable(notice.text()));
    }

    void anEditorThatDoesNotStartIsReportedOnce_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("missing") << "no-such-editor";
        QTest::newRow("none, and the file itself could be run") << "";
    }
    void anEditorThatDoesNotStartIsReportedOnce()
    {
        QFETCH(QString, editor);
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        // The files are scripts with the execute bit set, so a command line without an editor
        // would run the first file instead of failing.
        for (const char* name : {"a", "b"})
            QVERIFY(
                QFile::setPermissions(tree.write(name, "#!/bin/sh\n"), QFile::ReadOwner | QFile::ExeOwner));
        const RunningProgram program(tree.directory());
        // Set after the start, because the program is started with the note-taking script as its
        // editor.
        OptionStore::get().setRaw("EDITOR", editor);

        program.click("a");
        program.click("b", Qt::ShiftModifier);
        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        program.choose("Edit 2 Files");
        QVERIFY(notice.wait());
        QVERIFY2(notice.text().contains("text editor '" + editor + "'"), qPrintable(notice.text()));
        // Two files were to be opened, but closing one notice must leave no second one waiting.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(FileBrowserTest)
#include "FileBrowserTest.moc"

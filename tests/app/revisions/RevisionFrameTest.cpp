/*
 * Checks the list of revisions beside the file view: how it follows the selected file, how it
 * keeps up with commits and updates, and how it opens and compares old revisions. Most tests
 * select a file in the running program, let cvs read the history in the background and poll the
 * names shown. Two need no repository: one emits the history through the signal of the cvs
 * interface, the other fills a cache dialog directly.
 */
#include "../RunningProgram.h"
#include "app/commands/CvsCommitDialog.h"
#include "app/revisions/RevisionCacheDialog.h"
#include "cvs/CvsInterface.h"
#include "support/CvsRepository.h"
#include "support/gui/ModalAnswer.h"
#include "views/AnimatedTreeView.h"

#include <QSplitter>

class RevisionFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { RunningProgram::forgetSettings(); }

    void listsOpensAndCompares()
    {
        // Taken before the commit and in whole seconds, the resolution of cvs, so that the time of
        // the new revision cannot be smaller.
        const qint64 start = QDateTime::currentSecsSinceEpoch();
        const CvsRepository repository({{"main.c", "one\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        mine.commit({{"main.c", "two\n"}}, "Second\n\nin three lines");
        // Left uncommitted, so "one", "two" and "three" tell revision 1.1, revision 1.2 and the
        // local file apart.
        mine.write("main.c", "three\n");
        RunningProgram program(mine.directory());
        const RevisionFrame& frame = program.revisions();

        program.click("main.c");
        EVENTUALLY_COMPARE(program.revisionNames(), (QStringList{"1.1", "1.2"}));
        // The model lists the oldest revision first, hence the newest is the last.
        const Revision last = frame.model().get().last();
        QCOMPARE(last.comments(), "Second\n\nin three lines");
        QVERIFY(last.time().unixTime() >= start && last.time() <= TimeStamp::now());

        // With no return to the event loop, the first is still under way when the second is asked for.
        program.clickRevision("1.1");
        frame.editRevisionAction()->trigger();
        // Makes 1.2 the current row, so the comparison concerns it while the request for 1.1 is
        // still being served.
        frame.list().setCurrentIndex(frame.model().index(last));
        frame.diffAction()->trigger();
        program.choose(frame.list(), "Edit Local File");

        // The expected entries are in alphabetical order, not in the order of the requests: the
        // diff is first although the edit of 1.1 was triggered before it. An old revision is
        // written beside the file, with its number before the extension, as in main-1.1.c.
        EVENTUALLY_COMPARE(program.editorCalls(),
                           (QStringList{"diff " + mine.file("main.c") + ' ' + mine.file("main-1.2.c"),
                                        "edit " + mine.file("main-1.1.c"), "edit " + mine.file("main.c")}));
        QCOMPARE(mine.read("main-1.1.c") + mine.read("main-1.2.c"), "one\ntwo\n");

        auto commit = ModalAnswer::clicking<CvsCommitDialog>("Commit");
        program.choose("Commit");
        EVENTUALLY_COMPARE(program.revisionNames(), (QStringList{"1.1", "1.2", "1.3"}));

        // The two extracted revisions are still on disk. On exit the program offers to remove
        // them, and main.c has to be all that is left.
        auto offer = ModalAnswer::clicking("Remove");
        program.exit();
        QCOMPARE(QDir(mine.directory()).entryList(QDir::Files), QStringList{"main.c"});
    }

    void aLogBelongsToItsOwnFile()
    {
        const CvsRepository repository({{"a.c", "a\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // Exists on disk but is unknown to cvs, so it has no history of its own.
        mine.write("stranger", "");
        const RunningProgram program(mine.file("a.c"));
        RevisionFrame& frame = program.revisions();

        // Changes the file at the moment a command starts, so the log of a.c arrives when the
        // frame has already moved on.
        connect(&frame.cvsInterface(), &CvsInterface::commandStarted, this,
                [&] { frame.setFile(mine.file("stranger")); });
        // The late result is not lost: it is cached under the file that it was requested for. The
        // list, checked below, must not show it for the other file.
        EVENTUALLY_COMPARE(frame.revisionCache().keys(), File::List{mine.file("a.c")});
        QCOMPARE(program.revisionNames(), QStringList());
        QVERIFY(!frame.list().isEnabled());
    }

    void aFileThatAnUpdateBroughtHasItsHistory()
    {
        const CvsRepository repository({{"a.c", "a\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        repository.checkOut("theirs").commit({{"new.c", "n\n"}}, "Brand new");
        const RunningProgram program(mine.file("a.c"));
        // Waits for the history of the first file, so the one read later belongs to new.c.
        EVENTUALLY(program.log().contains("cvs log completed"));

        // Run outside the program, which has to notice by itself that the file now exists.
        mine.cvs({"update"});
        program.click("new.c");
        // While the list is empty, value(0) yields a default revision, so polling never reads past
        // the end.
        EVENTUALLY_COMPARE(program.revisions().model().get().value(0).comments(), "Brand new");
    }

    void anUpdateBringsItsRevisionToTheList()
    {
        const CvsRepository repository({{"a.c", "1\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        const WorkingCopy theirs = repository.checkOut("theirs");
        const RunningProgram program(mine.directory());
        program.click("a.c");
        EVENTUALLY_COMPARE(program.revisionNames(), QStringList{"1.1"});

        QStringList expected = {"1.1"};
        // The first pair names std::function to settle the element type, to which the second
        // lambda is then converted.
        const auto updates = {
            std::pair{"1.2", std::function([&] { program.choose("Update"); })},
            {"1.3", [&] { program.clickToolButton(program.browser().cvsUpdateDirectoryAction()); }}};
        for (const auto& [revision, update] : updates) {
            // The content is the number of the revision it creates, so the file on disk can be
            // compared with the same string. This requires the updates to stay in the order 1.2,
            // 1.3.
            theirs.commit({{"a.c", revision}});
            update();
            expected << revision;
            // The history is read once the update has ended, so the file is whole by then.
            EVENTUALLY_COMPARE(program.revisionNames(), expected);
            QCOMPARE(mine.read("a.c"), revision);
        }
    }

    void aRowIsAsTallAsItsComment()
    {
        const QTemporaryDir directory;
        // A plain directory is enough, as the history is supplied by hand below.
        const RunningProgram program(WorkingCopy(directory.path()).write("file", ""));
        RevisionFrame& frame = program.revisions();

        Revision::List history;
        // The four comments are empty, a single line with blank lines after it, a long text that
        // wraps, and the same text below a short line.
        for (const QString& comment :
             {QString(), QString("One line\n\n"), QString("Some more words. ").repeated(20),
              "A line above\n" + QString("Some more words. ").repeated(20)}) {
            history << Revision();
            // The size already includes the new entry, so the names run from 1.8 to 1.11 and pass
            // from one digit to two.
            history.last().setName(QString("1.%1").arg(7 + history.size()));
            history.last().setComments(comment);
        }
        // Handed over newest first, as cvs log prints it, while the list is expected to show the
        // oldest first.
        std::ranges::reverse(history);
        emit frame.cvsInterface().revisionsAvailable(frame.file(), history);
        QCOMPARE(program.revisionNames(), (QStringList{"1.8", "1.9", "1.10", "1.11"}));

        const auto height = [&](int row) {
            return frame.list().visualRect(frame.model().index(row, 0)).height();
        };
        // One line makes the row one line taller than an empty comment does. The blank lines at
        // its end must not add to that.
        QCOMPARE(height(1) - height(0), frame.fontMetrics().lineSpacing());
        // The short line above costs exactly one more line, whatever number of lines the long text
        // wraps into.
        QCOMPARE(height(3) - height(2), frame.fontMetrics().lineSpacing());

        auto* splitter = program.window().findChild<QSplitter*>();
        const int before = height(2);
        // The left side gets three quarters: with a width of 800 the sizes are 600 and 200. The
        // narrower list wraps the long comment into more lines.
        splitter->setSizes({3 * splitter->width() / 4, splitter->width() / 4});
        EVENTUALLY(height(2) > before);
        QCOMPARE(height(3) - height(2), frame.fontMetrics().lineSpacing());
    }

    void theCacheDialogHasARowForEachRevision()
    {
        Revision::List history;
        // The times are 25 and 35 days after the epoch, 26 January and 5 February 1970. The later
        // one has the smaller day of the month, so ordering by day alone would give itself away.
        for (const auto& [name, time] : {std::pair{"1.9", 25 * 86'400}, {"1.10", 35 * 86'400}}) {
            history << Revision();
            history.last().setName(name);
            history.last().setTime(TimeStamp(time));
        }
        RevisionCache cache;
        cache.insert("/w/a.c", history);

        RevisionCacheDialog dialog(nullptr);
        dialog.setCache(cache);
        // Reads the first row through the list's own model after sorting, and names it by revision
        // whichever column was sorted.
        const auto firstBy = [&](int column) {
            dialog.list().sortByColumn(column, Qt::AscendingOrder);
            return dialog.list().model()->index(0, RevisionCacheModel::REVISION).data();
        };
        QCOMPARE(dialog.list().model()->rowCount(), 2);
        // As text "1.10" comes before "1.9", since '1' is less than '9'; by date the order is the
        // reverse.
        QCOMPARE(firstBy(RevisionCacheModel::REVISION), "1.10");
        QCOMPARE(firstBy(RevisionCacheModel::DATE), "1.9");
    }
};

QTEST_MAIN(RevisionFrameTest)
#include "RevisionFrameTest.moc"

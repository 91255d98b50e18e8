/*
 * Runs the whole program in its main window, often twice in a row, and checks what a restart
 * brings back and how locations are opened, refused and remembered. Programs in one test share
 * their settings: exit() saves them, and the next RunningProgram reads them. Notices and questions
 * are handled by a ModalAnswer that is set up before the step which opens them. Real pointer work
 * and the stacking of windows go through xdotool and xprop, so these tests need windows that are
 * really on the screen.
 */
#include "RunningProgram.h"
#include "app/Startup.h"
#include "app/browser/FileInfoCacheDialog.h"
#include "app/commands/CvsCommandDialog.h"
#include "app/commands/LogDialog.h"
#include "cvs/CvsInterface.h"
#include "debug/DebugMenu.h"
#include "dialogs/HelpDialog.h"
#include "dialogs/HelpManager.h"
#include "files/XmlFileList.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/Util.h"
#include "framework/DockWidget.h"
#include "framework/InformationDialog.h"
#include "framework/QuestionDialog.h"
#include "navigation/RecentFilesMenu.h"
#include "navigation/path/PathEditor.h"
#include "navigation/path/PathEditorSwitch.h"
#include "support/CvsRepository.h"
#include "support/FullDisk.h"
#include "support/gui/ModalAnswer.h"
#include "views/TreeView.h"
#include "widgets/BusyWidget.h"
#include "widgets/ClockLabel.h"
#include "widgets/ElidedLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

#include <optional>

#include <sys/stat.h>

namespace {

/// Works the screen's own pointer, as a user's hand would.
void xdotool(const QStringList& arguments)
{
    QProcess::execute("xdotool", arguments);
}

/// Presses the button at @p from and holds it down at @p to.
void pressAndMove(const QPoint& from, const QPoint& to)
{
    const auto x = [](const QPoint& point) { return QString::number(point.x()); };
    const auto y = [](const QPoint& point) { return QString::number(point.y()); };
    // The button stays down, so that the caller can watch the drag; it has to send the mouseup
    // itself.
    xdotool({"mousemove", x(from), y(from), "mousedown", "1", "mousemove", x(to), y(to)});
}

/// Returns those of @p windows that the window manager shows, from the bottom to the top.
QList<WId> stackingOrder(const QList<WId>& windows)
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished();
    QList<WId> order;
    // The line looks like "... window id # 0x2a, 0x3b": what follows the # is split at the commas
    // and read as hexadecimal, here 42 and 59. Windows that the caller did not ask for are
    // dropped.
    for (const QString& id : QString(xprop.readAllStandardOutput()).section(u'#', 1).split(u',')) {
        if (const WId window = id.trimmed().toULongLong(nullptr, 16); windows.contains(window))
            order << window;
    }
    return order;
}

/// Chooses @p text from the menu @p title of the menu bar of @p window, with the mouse.
void chooseFromMenuBar(QMainWindow& window, const QString& title, const QString& text)
{
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> titles = bar->actions();
    // Both texts must be those of existing entries, as what the search finds is used directly.
    QAction* menuTitle = *std::ranges::find(titles, title, &QAction::text);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuTitle).center());
    QMenu* menu = menuTitle->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> entries = menu->actions();
    QAction* entry = *std::ranges::find(entries, text, &QAction::text);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this, panels, sizes and caches saved by one test would turn up in the next.
    void init() { RunningProgram::forgetSettings(); }

    void aRestartShowsWhatIsRememberedBeforeCvsAnswers()
    {
        const CvsRepository repository({{"a.c", "a\n"}, {"b.c", "b\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        mine.write("b.c", "changed\n");
        const RunningProgram::Statuses statuses{{"a.c", FileInfo::UP_TO_DATE},
                                                {"b.c", FileInfo::LOCALLY_MODIFIED}};

        RunningProgram first(mine.file("a.c"));
        EVENTUALLY_COMPARE(first.statuses(), statuses);
        EVENTUALLY_COMPARE(first.revisionNames(), QStringList{"1.1"});
        first.exit();

        // This cvs never answers.
        RunningProgram second(mine.file("a.c"));
        // With exec, sleep takes the shell's place, so the process that gets aborted below is the
        // very one that waits.
        OptionStore::get().setRaw("CVS", "sh -c \"exec sleep 600\"");
        // Compared at once: with cvs silent, the revision can come from the cache alone.
        QCOMPARE(second.revisionNames(), QStringList{"1.1"});
        EVENTUALLY_COMPARE(second.statuses(), statuses);

        // The indicator turns for as long as either frame is at work.
        const auto* indicator = second.window().findChild<BusyWidget*>();
        // Two of the 3 commands are the browser's and one belongs to the revisions, as 1 is left
        // after the first abort(); the indicator must outlast the browser's.
        EVENTUALLY(second.pendingCommands() == 3 && indicator->isVisible());
        second.browser().cvsInterface().abort();
        EVENTUALLY_COMPARE(second.pendingCommands(), 1);
        QVERIFY(indicator->isVisible());
        second.revisions().cvsInterface().abort();
        EVENTUALLY(!indicator->isVisible());

        // This has to empty both the statuses and the revisions, and to come before exit(), for
        // the saved file to lack them.
        second.window().clearCache();
        second.exit();
        const RunningProgram third(mine.file("a.c"));
        QVERIFY(third.browser().fileInfoCache().isEmpty() && third.revisionNames().isEmpty());
    }

    void theCacheIsCutToItsLimit_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("kept");
        // Both rows store 6000 entries under the same size; only the switch differs, so the 239
        // entries missing here are the limit's doing.
        QTest::newRow("limit on") << true << 5761;
        QTest::newRow("limit off") << false << 6000;
    }
    void theCacheIsCutToItsLimit()
    {
        QFETCH(bool, limited);
        QFETCH(int, kept);
        FileInfoCache cache;
        for (int i = 0; i < 6000; ++i)
            cache.insert(FileInfo(QString("/w/%1").arg(i), FileInfo::DOCUMENT, FileInfo::UP_TO_DATE));

        RunningProgram first(QDir::homePath());
        first.browser().setFileInfoCache(cache);
        OptionStore::get().set("FILEINFO_CACHE_SIZE", 1);
        OptionStore::get().set("LIMIT_FILEINFO_CACHE", limited);
        first.exit();
        QCOMPARE(RunningProgram(QDir::homePath()).browser().fileInfoCache().size(), kept);
    }

    void windowsComeBackAsTheyWereLeft()
    {
        RunningProgram first(QDir::homePath());
        first.window().showLogAction()->trigger();
        first.window().showCommandListAction()->trigger();
        first.window().logDialog().highVerbosityAction()->trigger();
        first.revisions().visibilityAction()->trigger();
        // The command list was opened above and is closed again here, so it is the last state that
        // has to come back and not an earlier one.
        QTest::keyClick(&first.window().commandDialog(), Qt::Key_Escape);
        QVERIFY(first.window().placesDock().isVisible());
        // The dock is closed after the lock action has been triggered, and must still be found in
        // the menu after the restart.
        first.window().lockPanelsAction()->trigger();
        QVERIFY(first.window().placesDock().close());
        first.exit();

        const RunningProgram second(QDir::homePath());
        EVENTUALLY(second.window().logDialog().isVisible());
        QVERIFY(second.window().logDialog().highVerbosityAction()->isChecked());
        QVERIFY(!second.window().commandDialog().isVisible());
        QVERIFY(!second.revisions().isVisible());
        QVERIFY(second.window().findChild<QToolBar*>()->isVisible());
        QVERIFY(!second.window().placesDock().isVisible());

        // The second menu is View; its entry is the way back for a panel that was closed.
        const QList<QAction*> view = second.window().menuBar()->actions().at(1)->menu()->actions();
        const auto showPlaces = std::ranges::find(view, QString("Show Favorite Places"), &QAction::text);
        QVERIFY(showPlaces != view.end());
        (*showPlaces)->trigger();
        QVERIFY(second.window().placesDock().isVisible());
    }

    void windowsThatWereOpenComeBackInFront()
    {
        RunningProgram first(QDir::homePath());
        QVERIFY(QTest::qWaitForWindowActive(&first.window()));
        chooseFromMenuBar(first.window(), "View", "Show Log");
        chooseFromMenuBar(first.window(), "View", "Show Command List");
        first.exit();

        const RunningProgram second(QDir::homePath());
        MainWindow& window = second.window();
        const QList<WId> windows{window.winId(), window.commandDialog().winId(), window.logDialog().winId()};
        // The window manager lists new windows in its own time, so the order is compared only when
        // the three are there.
        EVENTUALLY_COMPARE(stackingOrder(windows).size(), 3);
        // The first in the list is the lowest, so both dialogs lie over the main window.
        QCOMPARE(stackingOrder(windows).first(), window.winId());
    }

    void settingsThatCannotBeKeptAreSaidToBeLost_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "FIFO";
        QTest::newRow("a damaged file") << "damaged";
        QTest::newRow("a full disk") << "full";
    }

    void settingsThatCannotBeKeptAreSaidToBeLost()
    {
        QFETCH(const QString, kind);
        const File resources = QDir::home().filePath(".quorlendrc");
        QString told = resources + " is damaged, and is kept as " + resources + ".damaged";
        // Optional, as just one case fills the disk, and has to free it again before exit().
        std::optional<FullDisk> disk;
        if (kind == "FIFO") {
            QVERIFY(mkfifo(QFile::encodeName(resources), 0600) == 0);
            told = ResourceFile::refusal(resources);
        } else {
            QFile file(resources);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The cache and the root element are left open, which makes the file damaged; the full
            // disk's case closes them below, so that its file can be read.
            file.write("<Resources><Options><Option Name=\"TAB_SIZE\" Value=\"4\"/></Options><Cache>");
            if (kind == "full") {
                file.write("</Cache></Resources>");
                // What stayed in the buffer would be written only when the file closes, after the
                // disk is full.
                file.flush();
                told = resources + " cannot be written (File too large): settings will not be kept";
                disk.emplace(file.size());
            }
        }
        // A failing check returns from the function, and the guard still removes the copy.
        const auto cleanUp = qScopeGuard([&] { QFile::remove(resources + ".damaged"); });

        // Reading a FIFO would wait, before any window, for a writer that never comes.
        RunningProgram program(QDir::homePath());
        const auto labels = program.window().statusBar()->findChildren<ElidedLabel*>();
        // The full text is compared, as the visible one may be elided.
        const auto found = std::ranges::find_if(labels, [&](const ElidedLabel* label) {
            return label->fullText() == told && label->isVisible();
        });
        QVERIFY(found != labels.end());
        // Where it does not fit, the message loses its start, the file's name, and keeps what follows from
        // it.
        (*found)->setMaximumWidth(QFontMetrics((*found)->font()).horizontalAdvance(told) / 2);
        // The ellipsis comes first, and sliced(1) takes it off: with "abcdef" shown as an ellipsis
        // and "def", the rest must be the end of the message. The order of the checks keeps
        // sliced(1) from an empty text.
        QTRY_VERIFY((*found)->text() != told && (*found)->text().startsWith(QChar(0x2026)) &&
                    told.endsWith((*found)->text().sliced(1)));
        disk.reset();
        program.exit();
        // The FIFO is left as it is, while in the other cases a regular file bears the name at the
        // end.
        QCOMPARE(QFileInfo(resources).isFile(), kind != "FIFO");
    }

    void thePlacesKeepTheWidthGivenThem()
    {
        RunningProgram first(QDir::homePath());
        QVERIFY(QTest::qWaitForWindowExposed(&first.window()));
        const DockWidget& dock = first.window().placesDock();
        const int usual = dock.width();

        // The separator lies along the panel's right edge.
        const QPoint separator(dock.geometry().right() + 2, dock.geometry().center().y());
        const QPoint start = first.window().mapToGlobal(separator);
        pressAndMove(start, start + QPoint(100, 0));
        // The button is still down here, so the panel must follow the pointer before it is let go.
        EVENTUALLY_COMPARE(dock.width(), usual + 100);
        xdotool({"mouseup", "1"});
        // The option holds the width of the dock's content, not of the dock, and may be set some
        // time after the drag; exit() has to wait for it.
        EVENTUALLY_COMPARE(OptionStore::get().get<int>("PLACES_WIDTH"), dock.widget()->width());
        first.exit();

        RunningProgram second(QDir::homePath());
        QVERIFY(QTest::qWaitForWindowExposed(&second.window()));
        QCOMPARE(second.window().placesDock().width(), usual + 100);
        // The third program starts with the panel hidden, and must still know its width when it is
        // shown there.
        chooseFromMenuBar(second.window(), "View", "Show Favorite Places");
        QVERIFY(!second.window().placesDock().isVisible());
        second.exit();

        // At every minute the clock fades in over a picture of the window, hidden panel and all.
        RunningProgram third(QDir::homePath());
        MainWindow& window = third.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<ClockLabel*>()->setText("a minute later");
        // The window keeps its size as late as anything that was resized before it.
        window.resize(window.size() + QSize(40, 0));
        EVENTUALLY_COMPARE(OptionStore::get().get<int>("MAIN_WINDOW_WIDTH"), window.width());
        chooseFromMenuBar(window, "View", "Show Favorite Places");
        // A usual width of 200 must come out as 300 here, though the window has been resized while
        // the panel was hidden.
        EVENTUALLY_COMPARE(window.placesDock().width(), usual + 100);
    }

    void theTitleAndTheRecentFilesFollowTheShownDirectory()
    {
        const QTemporaryDir top;
        const File shown = top.filePath("sub");
        QVERIFY(QDir(top.path()).mkpath("sub/CVS"));
        const RunningProgram program(shown);
        // Returns the menu's current file along with the whole list, so that both are checked
        // together.
        const auto recent = [&] {
            return std::pair(program.window().findChild<RecentFilesMenu*>()->currentFile().file(),
                             program.application().recentFiles()->files());
        };

        // A click only selects, so the title and the recent files stay with sub.
        program.click("CVS");
        EVENTUALLY(program.selectedNames() == QStringList{"CVS"});
        QVERIFY(program.window().windowTitle().startsWith("sub - Quorlend"));
        QCOMPARE(recent(), std::pair(shown, File::List{shown}));

        // A double click enters the directory, and they follow it.
        program.doubleClick("CVS");
        EVENTUALLY_COMPARE(program.browser().path(), File("CVS").addPath(shown));
        QVERIFY(program.window().windowTitle().startsWith("CVS - Quorlend"));
        QCOMPARE(recent().first, File("CVS").addPath(shown));
    }

    void aLocationThatIsRefusedIsForgotten()
    {
        const RunningProgram program(QDir::homePath());
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        PathEditor& bar = program.browser().pathEditor();
        // The switch turns the bar into a text field that takes the focus, which is why the keys
        // below go to whichever widget has it.
        QTest::mouseClick(bar.findChild<PathEditorSwitch*>(), Qt::LeftButton);
        // Selected whole, the old path is replaced by what is typed and not added to.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
        QTest::keyClicks(QApplication::focusWidget(), "/nonexistent/dir");

        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(notice.text(), "Path '/nonexistent' is invalid. <Reload> canceled.");
        QCOMPARE(bar.path(), QDir::homePath());
        // The refused location was not entered, so neither the browser nor the bar may offer a
        // step back.
        QVERIFY(!program.browser().previousDirectoryAction()->isEnabled());
        QVERIFY(!bar.hasPrevious());
    }

    void anInvalidLocationIsRefused()
    {
        const RunningProgram program(QDir::homePath());
        // The path is put in the bar alone; F5 then takes it from there, finds it invalid and
        // leaves the browser where it was.
        program.browser().pathEditor().setPath("/no/such/place");

        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        program.press(Qt::Key_F5);
        // The message names the directory that should hold the last name, even though /no is
        // missing as well.
        QCOMPARE(notice.text(), "Path '/no/such' is invalid. <Reload> canceled.");
        QCOMPARE(program.browser().path(), QDir::homePath());
    }

    void aLocationIsTakenAsItIsTyped_data()
    {
        // An empty refused means that the location opens. The directory is given relative to the
        // top one, where "." is the top itself, and the file relative to that directory.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("file");
        QTest::newRow("a directory below the one shown") << "sub" << QString() << "sub" << QString();
        QTest::newRow("a file below the one shown") << "sub/file.c" << QString() << "sub"
                                                    << "file.c";
        QTest::newRow("no file below the one shown") << "nosuch"
                                                     << "nosuch"
                                                     << "." << QString();
        QTest::newRow("no file in a directory") << "sub/nosuch"
                                                << "sub/nosuch"
                                                << "." << QString();
        // %1 is filled in with the top directory, which makes this the one absolute path.
        QTest::newRow("no file, named whole") << "%1/sub/nosuch"
                                              << "sub/nosuch"
                                              << "." << QString();
        // Where the holding directory exists, the path itself is refused; where it is missing, as
        // here, that directory is named instead.
        QTest::newRow("no directory to hold it") << "gone/nosuch"
                                                 << "gone"
                                                 << "." << QString();
    }
    void aLocationIsTakenAsItIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QString, directory);
        QFETCH(QString, file);
        const QTemporaryDir top;
        WorkingCopy(top.path()).write("sub/file.c", "");
        // cleanPath() turns the "/." of a "." entry into the plain top directory, so that it
        // equals the browser's path.
        const auto inTop = [&](const QString& name) { return File(QDir::cleanPath(top.filePath(name))); };

        const RunningProgram program(top.path());
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        PathEditor& bar = program.browser().pathEditor();
        QTest::mouseClick(bar.findChild<PathEditorSwitch*>(), Qt::LeftButton);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
        QTest::keyClicks(QApplication::focusWidget(), typed.arg(top.path()));

        if (refused.isEmpty()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            auto notice = ModalAnswer::clicking<InformationDialog>("Close");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(notice.text(), QString("Path '%1' is invalid. <Reload> canceled.").arg(inTop(refused)));
        }
        QCOMPARE(program.browser().path(), inTop(directory));
        // A refused path leaves the bar as well as the browser at the top directory.
        QCOMPARE(bar.path(), File(file).addPath(inTop(directory)));
    }

    void aReloadAfterTheFileInTheBarHasGoneListsItsDirectory()
    {
        const QTemporaryDir top;
        const WorkingCopy tree(top.path());
        const RunningProgram program(tree.write("sub/file.c", ""));
        QCOMPARE(program.browser().pathEditor().path(), tree.file("sub/file.c"));
        // The file in the bar goes and another comes, so a list that was not read anew would be
        // found out.
        QVERIFY(tree.file("sub/file.c").remove());
        tree.write("sub/new.c", "");

        program.press(Qt::Key_F5);
        EVENTUALLY_COMPARE(program.names(), QStringList{"new.c"});
        QCOMPARE(program.browser().pathEditor().path(), tree.file("sub"));
    }

    void aNameOfNothingIsNotOpened()
    {
        const QTemporaryDir top;
        WorkingCopy(top.path()).write("sub/file.c", "");

        // The first start shows where it was started, and says why.
        auto atStart = ModalAnswer::clicking<InformationDialog>("Close");
        // The notice belongs to the start itself, so its answer is made before the program.
        const RunningProgram program(top.filePath("nosuch.c"));
        QVERIFY(atStart.wait());
        QCOMPARE(atStart.text(),
                 QString("Path '%1' is invalid. <Open> canceled.").arg(top.filePath("nosuch.c")));
        QCOMPARE(program.browser().path(), Util::workingDirectory());

        // A second start's file arrives here, and is not asked about.
        auto later = ModalAnswer::clicking<InformationDialog>("Close");
        program.window().offer(top.filePath("sub/nosuch.c"));
        QVERIFY(later.wait());
        QCOMPARE(later.text(),
                 QString("Path '%1' is invalid. <Open> canceled.").arg(top.filePath("sub/nosuch.c")));
        QCOMPARE(program.browser().path(), Util::workingDirectory());
        auto question = ModalAnswer::clicking<QuestionDialog>("Ok");
        // This file exists, so the offer leads to the question, and its Ok opens the file.
        program.window().offer(top.filePath("sub/file.c"));
        QVERIFY(question.wait());
        QCOMPARE(question.text(), QString("Accept request for file '%1' ?").arg(top.filePath("sub/file.c")));
        QCOMPARE(program.browser().pathEditor().path(), top.filePath("sub/file.c"));
    }

    void aDirectoryThatIsGoneLeavesTheHistory_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("back") << true;
        QTest::newRow("forward") << false;
    }
    void aDirectoryThatIsGoneLeavesTheHistory()
    {
        QFETCH(bool, back);
        const QTemporaryDir top;
        const auto inTop = [&](const QString& name) { return File(top.filePath(name)); };
        for (const char* name : {"a", "b", "c"})
            QVERIFY(QDir(top.path()).mkdir(name));
        const RunningProgram program(inTop("a"));
        // The history becomes a, b, c with c shown; the forward case then goes back to a, so that
        // b lies ahead instead.
        program.window().open(FileRecord(inTop("b")));
        program.window().open(FileRecord(inTop("c")));
        QAction* previous = program.browser().previousDirectoryAction();
        QAction* next = program.browser().nextDirectoryAction();
        if (!back) {
            program.clickToolButton(previous);
            program.clickToolButton(previous);
            QCOMPARE(program.browser().path(), inTop("a"));
        }

        // Gone after it was shown, b is skipped, and said to be gone, once.
        QVERIFY(QDir(inTop("b")).removeRecursively());
        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        program.clickToolButton(back ? previous : next);
        QVERIFY(notice.wait());
        QCOMPARE(notice.text(), QString("Path '%1' is invalid. <Reload> canceled.").arg(inTop("b")));
        QCOMPARE(program.browser().path(), inTop(back ? "a" : "c"));
        QCOMPARE(program.browser().pathEditor().path(), inTop(back ? "a" : "c"));
        // Without b the history is a, c: from c back leads to a, the first entry, and from a
        // forward leads to c, the last one.
        QVERIFY(previous->isEnabled() != back && next->isEnabled() == back);

        // Both ways again, to see that b is gone from the history and does not come up in either
        // direction.
        program.clickToolButton(back ? next : previous);
        QCOMPARE(program.browser().path(), inTop(back ? "c" : "a"));
        program.clickToolButton(back ? previous : next);
        QCOMPARE(program.browser().path(), inTop(back ? "a" : "c"));
    }

    void eachStepThroughTheHistoryLeadsElsewhere()
    {
        const QTemporaryDir top;
        const auto inTop = [&](const QString& name) { return File(top.filePath(name)); };
        QVERIFY(QDir(top.path()).mkpath("d/x") && QDir(top.path()).mkdir("a"));
        const RunningProgram program(inTop("a"));
        // The steps make the history a, d, d/x, d, with the last d shown.
        program.window().open(FileRecord(inTop("d")));
        program.doubleClick("x");
        EVENTUALLY_COMPARE(program.browser().path(), inTop("d/x"));
        program.clickToolButton(program.browser().parentDirectoryAction());
        EVENTUALLY_COMPARE(program.browser().path(), inTop("d"));

        // Without x, the history would hold d twice side by side.
        QVERIFY(QDir(inTop("d/x")).removeRecursively());
        QAction* previous = program.browser().previousDirectoryAction();
        QAction* next = program.browser().nextDirectoryAction();
        auto notice = ModalAnswer::clicking<InformationDialog>("Close");
        // Dropping x would leave a, d, d, where a step back from d to d shows no change; the twin
        // goes too, and the step leads to a.
        program.clickToolButton(previous);
        QVERIFY(notice.wait());
        QCOMPARE(program.browser().pathEditor().path(), inTop("a"));
        QVERIFY(!previous->isEnabled() && next->isEnabled());

        program.clickToolButton(next);
        QCOMPARE(program.browser().pathEditor().path(), inTop("d"));
        // The history is a, d now, so the step forward has reached its end.
        QVERIFY(previous->isEnabled() && !next->isEnabled());
    }

    void theHandbookHasAPageForEachTopic()
    {
        const RunningProgram program(QDir::homePath());
        program.window().findChild<Base::HelpManager*>()->displayAction()->trigger();
        // The dialog is reached as the active window, so it has to be waited for before its parts
        // are looked up.
        EVENTUALLY(qobject_cast<Base::HelpDialog*>(QApplication::activeWindow()));
        auto* topics = QApplication::activeWindow()->findChild<QTreeView*>();
        const auto* page = QApplication::activeWindow()->findChild<QTextEdit*>();

        QStringList headings;
        int pictures = 0;
        for (int row = 0; row < topics->model()->rowCount(); ++row) {
            topics->setCurrentIndex(topics->model()->index(row, 0));
            headings << page->document()->firstBlock().text().trimmed();
            // The page must open with the very title of its topic, which shows that it follows the
            // selection.
            QCOMPARE(topics->currentIndex().data(), headings.last());
            // A picture counts only if its file exists, so a broken reference makes the total fall
            // short of 10.
            for (const QTextFormat& format : page->document()->allFormats())
                pictures += format.isImageFormat() && QFile::exists(format.toImageFormat().name());
        }
        QCOMPARE(headings, (QStringList{"Introduction", "Main window", "Icon signification", "Cvs commands",
                                        "Locks", "Log verbosity", "Contact"}));
        QCOMPARE(pictures, 10);
    }

    void theDebugMenuListsTheStoredStatuses()
    {
        const File file = WorkingCopy(QDir::homePath()).write("remembered", "12345");
        FileInfoCache cache;
        cache.insert(FileInfo(file, FileInfo::DOCUMENT, FileInfo::UP_TO_DATE));
        // The program starts in another directory, so the row has to come from the stored cache.
        RunningProgram first(QDir::tempPath());
        first.browser().setFileInfoCache(cache);
        first.exit();

        const RunningProgram second(QDir::tempPath());
        QAction* action = second.window().fileInfoCacheAction();
        QVERIFY(second.window().findChild<DebugMenu*>()->actions().contains(action));
        auto answer = ModalAnswer::to<FileInfoCacheDialog>([](FileInfoCacheDialog& dialog) {
            const QAbstractItemModel& rows = *dialog.list().model();
            QCOMPARE(rows.rowCount(), 1);
            QCOMPARE(rows.index(0, 0).data(), "remembered");
            QCOMPARE(rows.index(0, 2).data(), "5 B");
            ModalAnswer::click(dialog, "Close");
        });
        action->trigger();
    }

    void theDefaultProgramsAreThoseInstalled()
    {
        const QTemporaryDir bin;
        // The old PATH is captured before it is overwritten, and put back however the test ends.
        const auto restore = qScopeGuard([before = qgetenv("PATH")] { qputenv("PATH", before); });
        qputenv("PATH", bin.path().toLocal8Bit());
        const auto defaults = [] {
            Startup::applySystemOptions();
            const Options& options = OptionStore::get();
            return QStringList{options.text("CVS"), options.text("EDITOR"), options.text("DIFF_EDITOR")};
        };
        // With nothing to be found on PATH, the options get placeholders; DIFF_EDITOR takes the
        // editor's, with --diff added.
        QCOMPARE(defaults(), (QStringList{"CVS-NOTFOUND", "EDITOR-NOTFOUND", "EDITOR-NOTFOUND --diff"}));

        const QStringList programs{"cvs", "mousepad", "meld"};
        // The files are empty but executable, which is enough to be found.
        for (const QString& name : programs)
            QVERIFY(QFile::setPermissions(WorkingCopy(bin.path()).write(name, ""), QFile::ExeOwner));
        QCOMPARE(defaults(), programs);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

/*
 * Drives a PathEditor in a real window with simulated clicks and keys, and checks what it shows,
 * which moves it asks for and how its history changes. The editor goes nowhere by itself when the
 * user picks a path: pathChanged carries the wish to Bar, which notes it in moves and then calls
 * holder, and holder decides whether setPath() carries it out. Some tests replace holder to refuse
 * a move or to answer it in another form. init() builds a new Bar before each test and each data
 * row, so history and recorded moves start empty.
 */
#include "Gestures.h"
#include "navigation/path/PathEditor.h"
#include "navigation/path/PathEditorItem.h"
#include "navigation/path/PathEditorMenuButton.h"
#include "navigation/path/PathEditorSwitch.h"
#include "support/TestApplication.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using Gestures::patience;

namespace {

/// A location bar in a window, with the moves that it has asked for, and a holder that makes them.
struct Bar
{
    Bar()
    {
        (new QVBoxLayout(&window))->addWidget(&editor);
        window.resize(900, 60);
        // The move is noted before holder runs, so a refused move is on record too, and moves
        // keeps the order of the requests even if holder brings about another one.
        QObject::connect(&editor, &PathEditor::pathChanged, &editor, [this](const File& path) {
            moves << path;
            if (holder)
                holder(path);
        });
    }

    // Leaves out items by isHidden(), which tells an item's own state and does not depend on the
    // window being on the screen. The tests count from the left: in a full row index 0 is Root and
    // index 1 the first directory.
    [[nodiscard]] QList<PathEditorItem*> buttons() const
    {
        QList<PathEditorItem*> items = editor.findChildren<PathEditorItem*>();
        items.removeIf([](const PathEditorItem* item) { return item->isHidden(); });
        return items;
    }

    // Writes the bar as one line to compare with. For "/home/me/src" with the home "/home/me" the
    // menu button shows and the result is "… > Home > src"; with the button hidden the line starts
    // at the first label.
    [[nodiscard]] QString row() const
    {
        QStringList labels;
        if (!menuButton()->isHidden())
            labels << "…";
        for (const PathEditorItem* item : buttons())
            labels << item->label();
        return labels.join(" > ");
    }

    [[nodiscard]] QWidget* menuButton() const { return editor.findChild<PathEditorMenuButton*>(); }
    [[nodiscard]] QComboBox* field() const { return editor.findChild<QComboBox*>(); }

    QStringList useMenu(const QString& choice = {}) const
    {
        // The click is passed on as a function because it opens a menu that runs until it is
        // closed, so the helper has to be in charge before the click is made.
        return Gestures::useMenu([this] { QTest::mouseClick(menuButton(), Qt::LeftButton); }, choice);
    }

    void startEditing() const { QTest::mouseClick(editor.findChild<PathEditorSwitch*>(), Qt::LeftButton); }

    // Keys go to whatever has the focus in the window, so startEditing() has to come first.
    // Selecting all makes the text replace the old path instead of being added to it.
    void type(const QString& text) const
    {
        QTest::keySequence(window.focusWidget(), QKeySequence::SelectAll);
        QTest::keyClicks(window.focusWidget(), text);
    }

    // Return goes to the window and not to a chosen widget, so it travels through Qt's normal key
    // delivery to the place where a user's key would end up.
    void enter(const QString& text) const
    {
        type(text);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    }

    // Members are destroyed from the last to the first. The layout has made editor a child of
    // window, so editor has to go before window, which would otherwise delete a member that was
    // never allocated by itself; application outlives both.
    TestApplication application;
    QWidget window;
    PathEditor editor;
    QStringList moves;
    // Accepts each move as it stands. The function keeps a pointer to this Bar, which therefore
    // has to stay at its address; the test class holds it by a unique_ptr.
    std::function<void(const File&)> holder = [this](const File& path) { editor.setPath(path); };
};

} // namespace

class PathEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        bar = std::make_unique<Bar>();
        QVERIFY(Gestures::showActive(bar->window));
    }

    void cleanup() { bar.reset(); }

    // An empty "parent" means that there is no way up. The parent belongs to the directory and not
    // to the file: "a.c" in "/" has none, while "a.c" in "/usr" has "/".
    void showsComponents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("parent");
        QTest::newRow("root") << "/" << QString() << "Root" << QString();
        QTest::newRow("file in the root") << "/"
                                          << "a.c"
                                          << "Root > a.c" << QString();
        QTest::newRow("file") << "/usr"
                              << "a.c"
                              << "Root > usr > a.c"
                              << "/";
        QTest::newRow("spare slashes") << "/usr//R&D/" << QString() << "Root > usr > R&D"
                                       << "/usr";
        // From the home directory on, the row starts at "Home" and what lies above moves into the
        // menu. "/home/mel" begins with the same letters as "/home/me" but is another directory,
        // so paths have to be matched by whole components.
        QTest::newRow("home") << "/home/me" << QString() << "… > Home"
                              << "/home";
        QTest::newRow("below home") << "/home/me/src" << QString() << "… > Home > src"
                                    << "/home/me";
        QTest::newRow("beside home") << "/home/mel" << QString() << "Root > home > mel"
                                     << "/home";
    }

    void showsComponents()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QString, parent);
        bar->editor.setHomePath("/home/me");
        // A longer path comes first so that the bar has more buttons than the next path needs.
        // Those left over have to disappear, or row() would still name them.
        bar->editor.setPath("/a/much/longer/path/than/any");
        bar->editor.setPath(path, file);
        QTEST(bar->row(), "row");
        // Paths set by the program must not come back as moves, or a holder that answers with
        // setPath() would be asked again.
        QVERIFY(bar->moves.isEmpty());
        // A Qt button takes a single "&" in its text for a shortcut mark, so "R&D" would answer to
        // Alt+D. An empty shortcut shows that the name was escaped.
        QVERIFY(bar->buttons().last()->shortcut().isEmpty());

        QCOMPARE(bar->editor.hasParent(), !parent.isEmpty());
        // selectParent() is called without a parent as well. It then has to ask for nothing, and
        // joining the empty list gives the empty text that the row expects.
        bar->editor.selectParent();
        QCOMPARE(bar->moves.join(u' '), parent);
    }

    void clicksLeadToDirectoriesOnly()
    {
        // The buttons are Root, usr, R&D, src and main.c, so the last one is the file and index 2
        // is "/usr/R&D".
        bar->editor.setPath("/usr/R&D/src", "main.c");
        QTest::mouseClick(bar->buttons().last(), Qt::LeftButton);
        QVERIFY(bar->moves.isEmpty());

        QTest::mouseClick(bar->buttons().at(2), Qt::LeftButton);
        QCOMPARE(bar->moves, {"/usr/R&D"});
        QCOMPARE(bar->row(), "Root > usr > R&D");

        // The button that stood for a file now stands for a directory.
        bar->editor.setPath("/usr", "file");
        // Index 2 was "file" and is now "lib". If the button kept its state as a file, the click
        // would be lost.
        bar->editor.setPath("/usr/lib/qt");
        QTest::mouseClick(bar->buttons().at(2), Qt::LeftButton);
        QCOMPARE(bar->moves.last(), "/usr/lib");
    }

    void overflowsIntoItsMenu()
    {
        bar->editor.setPath("/R&D/a-rather-long-name/another-long-name/end");
        bar->window.resize(bar->window.minimumSizeHint());
        // The row is laid out again once the event loop has handled the resize, so these
        // comparisons wait instead of looking at once.
        QTRY_COMPARE_WITH_TIMEOUT(bar->row(), "… > end", patience);

        bar->window.resize(900, 60);
        QTRY_COMPARE_WITH_TIMEOUT(bar->row(), "Root > R&D > a-rather-long-name > another-long-name > end",
                                  patience);

        bar->window.resize(260, 60);
        QTRY_COMPARE_WITH_TIMEOUT(bar->row(), "… > another-long-name > end", patience);
        // The menu lists all directories above the current one, even "another-long-name", which is
        // still in the row. Picking "/R&D" leaves a path short enough for 260 pixels, so the menu
        // button goes away.
        QCOMPARE(bar->useMenu("/R&D"), QStringList({"/", "/R&D", "/R&D/a-rather-long-name",
                                                    "/R&D/a-rather-long-name/another-long-name"}));
        QCOMPARE(bar->moves, {"/R&D"});
        QCOMPARE(bar->row(), "Root > R&D");
    }

    void offersSeveralRoots()
    {
        bar->editor.setRootPathList({"C:/", "D:/"});
        bar->editor.setPath("D:/work/src");
        // The row has room for the whole path, yet the menu button stays, because with two roots
        // it is the way to the other drive.
        QCOMPARE(bar->row(), "… > Root > work > src");
        QCOMPARE(bar->buttons().at(1)->path(), "D:/work");
        QCOMPARE(bar->useMenu("C:/"), QStringList({"C:/", "D:/", "D:/"}));
        QCOMPARE(bar->moves, {"C:/"});
    }

    void showingTheFullPathKeepsTheFile()
    {
        bar->editor.setHomePath("/home/me");
        bar->editor.setPath("/home/me", "notes");
        // Before the change the row starts at "Home". Switching the option rebuilds it from the
        // root, which must neither turn "notes" into a directory nor add a record to the history.
        bar->application.configure("USE_TRUNCATION", false);

        QCOMPARE(bar->row(), "Root > home > me > notes");
        QCOMPARE(bar->editor.path(), "/home/me/notes");
        QVERIFY(!bar->buttons().last()->isSelectable());
        QVERIFY(!bar->editor.hasPrevious());
    }

    void returnNavigatesOnceAndKeepsTheCase()
    {
        bar->editor.setPath("/tmp/Foo");
        bar->startEditing();
        bar->enter("/tmp/foo");
        bar->enter("/tmp/Foo");
        QCOMPARE(bar->moves, QStringList({"/tmp/foo", "/tmp/Foo"}));
        // The two names differ only in case. The completer that an editable QComboBox has by
        // default ignores case and could turn "foo" into "Foo", so both the moves and the two
        // separate entries are checked.
        QCOMPARE(bar->field()->count(), 2);
        QVERIFY(bar->field()->isVisible());

        bar->field()->showPopup();
        QTest::keyClick(bar->field()->view(), Qt::Key_Down);
        QTest::keyClick(bar->field()->view(), Qt::Key_Return);
        QCOMPARE(bar->moves.mid(2), {"/tmp/foo"});
    }

    void unconfirmedTextLeadsNowhere()
    {
        bar->editor.setPath("/usr");
        bar->startEditing();
        bar->type("/half");
        // The tool button ends editing without confirming. "/half" has to be dropped, and the next
        // editing has to start from the real path again.
        QTest::mouseClick(bar->editor.findChild<QToolButton*>(), Qt::LeftButton);

        QVERIFY(!bar->field()->isVisible());
        QVERIFY(bar->moves.isEmpty());
        QCOMPARE(bar->editor.path(), "/usr");
        bar->startEditing();
        QCOMPARE(bar->field()->currentText(), "/usr");
    }

    void typedFileDoesNotBlockTheWayBack()
    {
        // This holder answers with a path and a name instead of the whole path it was asked for.
        // Going back must still leave "/src/main.c" and reach "/usr" in one step.
        bar->holder = [this](const File& path) { bar->editor.setPath(path.path(), path.localName()); };
        bar->editor.setPath("/usr");
        bar->startEditing();
        bar->enter("/src/main.c");
        bar->editor.selectPrevious();
        QCOMPARE(bar->editor.path(), "/usr");
    }

    void aMoveThatIsRefusedLeavesNoTrace()
    {
        PathEditor& editor = bar->editor;
        editor.setPath("/usr");
        editor.setPath("/usr/lib");
        // Accepts only "/usr/lib" and what begins with it, so both the typed "/nowhere/dir" and
        // the step back to "/usr" are refused.
        bar->holder = [&](const File& path) {
            if (path.startsWith("/usr/lib"))
                editor.setPath(path);
        };

        bar->startEditing();
        bar->enter("/nowhere/dir");
        QCOMPARE(editor.path(), "/usr/lib");
        QCOMPARE(bar->field()->currentText(), "/usr/lib");
        QTest::mouseClick(editor.findChild<QToolButton*>(), Qt::LeftButton);
        QCOMPARE(bar->row(), "Root > usr > lib");

        editor.selectPrevious();
        QCOMPARE(editor.path(), "/usr/lib");
        // The refused step back must not move the position in the history: "/usr" is still the one
        // earlier record, and nothing lies ahead.
        QCOMPARE(Gestures::useMenu([&] { editor.previousMenu().exec(); }), QStringList{"/usr"});
        QVERIFY(!editor.hasNext());
        QCOMPARE(bar->moves, QStringList({"/nowhere/dir", "/usr"}));

        // With a willing holder the same step now works, which shows that the refusals left the
        // records whole.
        bar->holder = [&](const File& path) { editor.setPath(path); };
        editor.selectPrevious();
        QCOMPARE(editor.path(), "/usr");
        editor.selectNext();
        QCOMPARE(editor.path(), "/usr/lib");
        QVERIFY(!editor.hasNext());
    }

    void walksItsHistory()
    {
        PathEditor& editor = bar->editor;
        for (const char* path : {"/a", "/R&D", "/c", "/d"})
            editor.setPath(path, "file");
        // The newest record is shown, so going forward asks for nothing. Two steps back then lead
        // from "/d" over "/c" to "/R&D".
        editor.selectNext();
        editor.selectPrevious();
        editor.selectPrevious();
        QCOMPARE(bar->moves, QStringList({"/c", "/R&D"}));

        // Both menus list records in the order of the visits. A choice jumps over those in
        // between: from "/d" straight to "/R&D", after which one step forward gives "/c".
        QCOMPARE(Gestures::useMenu([&] { editor.nextMenu().exec(); }, "/d"), QStringList({"/c", "/d"}));
        QVERIFY(!editor.hasNext());
        QCOMPARE(Gestures::useMenu([&] { editor.previousMenu().exec(); }, "/R&D"),
                 QStringList({"/a", "/R&D", "/c"}));
        editor.selectNext();
        QCOMPARE(bar->moves.mid(2), QStringList({"/d", "/R&D", "/c"}));
    }

    // Each row visits directories, goes "backFirst" steps back, deletes "gone" and then takes one
    // step, or picks "chosen" from the menu. "asked" lists the moves requested by that, "reached"
    // the final path, "earlier" and "later" what the two menus still hold.
    void aGoneDirectoryLeavesTheHistory_data()
    {
        QTest::addColumn<QStringList>("visited");
        QTest::addColumn<int>("backFirst");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QStringList>("later");
        using List = QStringList;
        const List abcd{"a", "b", "c", "d"};
        QTest::newRow("back past one") << abcd << 0 << List{"c"} << false << QString() << true
                                       << List{"c", "b"} << "b" << List{"a"} << List{"d"};
        QTest::newRow("back past two") << abcd << 0 << List{"b", "c"} << false << QString() << true
                                       << List{"c", "b", "a"} << "a" << List() << List{"d"};
        QTest::newRow("forward past two") << abcd << 3 << List{"b", "c"} << true << QString() << true
                                          << List{"b", "c", "d"} << "d" << List{"a"} << List();
        // With all earlier directories gone, the search asks for c, b and a, drops them and stays
        // at "d".
        QTest::newRow("nothing left behind") << abcd << 0 << List{"a", "b", "c"} << false << QString() << true
                                             << List{"c", "b", "a"} << "d" << List() << List();
        // For a place that is not local the search stops after the first refusal, and "c" keeps
        // its record.
        QTest::newRow("far away") << abcd << 0 << List{"c"} << false << QString() << false << List{"c"} << "d"
                                  << List{"a", "b", "c"} << List();

        // The gone one parted two records of one directory.
        QTest::newRow("back past the one shown")
            << List{"a", "d", "x", "d"} << 0 << List{"x"} << false << QString() << true << List{"x", "a"}
            << "a" << List() << List{"d"};
        QTest::newRow("back to the one shown alone")
            << List{"a", "x", "a"} << 0 << List{"x"} << false << QString() << true << List{"x"} << "a"
            << List() << List();
        QTest::newRow("forward past the one shown")
            << List{"a", "d", "x", "d", "e"} << 3 << List{"x"} << true << QString() << true << List{"x", "e"}
            << "e" << List{"a", "d"} << List();
        QTest::newRow("back from the menu") << List{"a", "x", "a", "b", "e"} << 0 << List{"x"} << false << "x"
                                            << true << List{"x", "a"} << "a" << List() << List{"b", "e"};
        QTest::newRow("forward from the menu")
            << List{"a", "b", "x", "b", "e"} << 4 << List{"x"} << true << "x" << true << List{"x", "b"} << "b"
            << List{"a"} << List{"e"};
    }
    void aGoneDirectoryLeavesTheHistory()
    {
        QFETCH(QStringList, visited);
        QFETCH(int, backFirst);
        QFETCH(QStringList, gone);
        QFETCH(bool, forward);
        QFETCH(QString, chosen);
        QFETCH(bool, local);
        QFETCH(QStringList, asked);
        QFETCH(QString, reached);
        QFETCH(QStringList, earlier);
        QFETCH(QStringList, later);

        const QTemporaryDir top;
        const auto named = [&](const QStringList& names) {
            QStringList paths;
            for (const QString& name : names)
                paths << top.filePath(name);
            return paths;
        };
        const auto texts = [](const QMenu& menu) {
            QStringList entries;
            for (const QAction* action : menu.actions())
                entries << action->text();
            return entries;
        };
        PathEditor& editor = bar->editor;
        editor.setIsLocal(local);
        // Stands for a program that refuses directories that do not exist. The editor learns of
        // the refusal only by not getting a setPath() call.
        bar->holder = [&](const File& path) {
            if (path.exists())
                editor.setPath(path);
        };
        for (const QString& path : named(visited)) {
            QVERIFY(QDir().mkpath(path));
            editor.setPath(path);
        }
        // The steps back come before the deletion, so that they all succeed and the position is
        // the one the row describes.
        for (int step = 0; step < backFirst; ++step)
            editor.selectPrevious();
        for (const QString& path : named(gone))
            QVERIFY(QDir().rmdir(path));

        // Forgets the moves made by the steps back, so that "asked" covers the tested step alone.
        bar->moves.clear();
        QMenu& menu = forward ? editor.nextMenu() : editor.previousMenu();
        if (!chosen.isEmpty())
            Gestures::useMenu([&] { menu.exec(); }, top.filePath(chosen));
        else
            forward ? editor.selectNext() : editor.selectPrevious();
        QCOMPARE(bar->moves, named(asked));
        QCOMPARE(editor.path(), top.filePath(reached));
        QCOMPARE(texts(editor.previousMenu()), named(earlier));
        QCOMPARE(texts(editor.nextMenu()), named(later));
        QCOMPARE(editor.hasPrevious(), !earlier.isEmpty());
        QCOMPARE(editor.hasNext(), !later.isEmpty());
    }

    void prefixIsShownButNoPartOfThePath()
    {
        bar->editor.setPath("/old");
        bar->editor.setPrefix("sftp:");
        QCOMPARE(Gestures::labelTexts(bar->editor), {"sftp:"});
        // The text is the prefix, "//" and the path "/old". Typed text has to lose the same
        // beginning before it is asked for as a move.
        QCOMPARE(bar->field()->currentText(), "sftp:///old");

        bar->startEditing();
        bar->enter("sftp:///new");
        QCOMPARE(bar->moves, {"/new"});

        bar->application.configure("USE_PREFIX", false);
        QCOMPARE(bar->field()->currentText(), "/new");
        // Entries made while the prefix was on have to lose it too, not just the current text.
        QCOMPARE(bar->field()->itemText(0), "/old");
    }

private:
    // Made in init() and not with the test object, because its widgets need the running
    // application.
    std::unique_ptr<Bar> bar;
};

QTEST_MAIN(PathEditorTest)
#include "PathEditorTest.moc"

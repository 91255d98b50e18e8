/*
 * Drives the tree view and its column menus by mouse, keyboard and option changes, and reads the
 * results back as short strings. Models are written as words: "b:1" is an entry b of rank 1, and
 * "a/b" puts b below a. Column masks have one bit for each column, the first column being 1. Tests
 * that touch options create a TestApplication before the view, so that it outlives the view.
 */
#include "ViewTesting.h"
#include "support/TestApplication.h"
#include "views/AnimatedTreeView.h"
#include "views/ColumnSelectionMenu.h"
#include "views/ColumnSortingMenu.h"
#include "widgets/TransitionWidget.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

/// Returns the menu's entries, with "*" after a checked one and "!" after a disabled one.
QString entriesOf(const QMenu& menu)
{
    QStringList entries;
    // A separator has no text and becomes an empty entry, seen as "||" in the expected strings.
    for (const QAction* action : menu.actions())
        entries.append(action->text() + (action->isChecked() ? "*" : "") + (action->isEnabled() ? "" : "!"));
    return entries.join('|');
}

/// Opens @p menu and chooses its entry at @p position by the keyboard.
void choose(QMenu& menu, int position)
{
    // A menu that is already open, such as the one from openHeaderMenu(), is used where it stands.
    // Positions count separators too: in "Name|Rank|Column 3||Reverse Order" the last entry is 4,
    // not 3.
    if (!menu.isVisible())
        menu.popup({100, 100});
    menu.setActiveAction(menu.actions().at(position));
    QTest::keyClick(&menu, Qt::Key_Return);
}

// Sends the request directly to the header's viewport and takes whatever popup is then active.
// This needs a menu that opens without blocking, as sendEvent() must return first. The result is
// null if no menu came up.
QMenu* openHeaderMenu(TreeView& view)
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, view.header()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(view.header()->viewport(), &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

class TreeViewTest : public QObject
{
    Q_OBJECT

private slots:
    void columnsOrderAndHeaderComeBackAfterARestart()
    {
        // Stays alive across both views, so the options are what carries the settings from the
        // first view to the second.
        const TestApplication application;
        {
            EntryList model("a:2 b:1");
            TreeView view;
            view.setModel(&model);
            view.setOptionName("LIST");
            // The two values are joined: mask 7 (1 + 2 + 4, all three columns) and 1 for the
            // visible header. Both are stored as soon as the view has its option name.
            QCOMPARE(OptionStore::get().raw("LIST_MASK") + OptionStore::get().raw("LIST_SHOW_HEADER"), "71");
            QVERIFY(showActive(view));

            // Clicks the middle of the second header section, which sorts by rank and gives the
            // order "b:1 a:2" expected after the restart.
            QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {},
                              {view.columnViewportPosition(1) + view.columnWidth(1) / 2, 5});
            QMenu* menu = openHeaderMenu(view);
            QVERIFY(menu);
            QCOMPARE(entriesOf(*menu), "Name*|Rank*|Column 3*||Sort By");
            // Unchecks the third column, taking 4 from the mask: 7 becomes 3.
            choose(*menu, 2);
            view.showHeaderAction()->trigger();
        }

        EntryList model("a:2 b:1");
        TreeView view;
        view.setModel(&model);
        view.setOptionName("LIST");
        QCOMPARE(view.mask(), 3U);
        QCOMPARE(model.words(), "b:1 a:2");
        QVERIFY(view.isHeaderHidden());

        // Emptying and refilling the model must not bring the hidden column back.
        model.clear();
        model.add(Entry{"c"});
        QCOMPARE(view.mask(), 3U);
    }

    void aUselessMaskIsNeitherSavedNorApplied()
    {
        TestApplication application;
        EntryList model;
        TreeView view;
        // There is no model yet and so no column that the mask could show; naming the option must
        // then store nothing.
        view.setMask(1);
        view.setOptionName("LIST");
        QVERIFY(!OptionStore::get().contains("LIST_MASK"));

        OptionStore::get().set("LIST_MASK", 5);
        view.setModel(&model);
        // Mask 0 would show no column, and 8 stands for a fourth column while the model has three.
        // Both are ignored, and 5 (first and third column) stays in force.
        for (const unsigned int mask : {0U, 8U}) {
            application.configure("LIST_MASK", mask);
            QCOMPARE(view.mask(), 5U);
        }
    }

    void theLastColumnCannotBeHidden()
    {
        EntryList model;
        TreeView view;
        view.setModel(&model);
        // Shows the third column alone, so its entry is disabled. Once Name is shown as well, the
        // entry can be chosen again.
        view.setMask(4);
        ColumnSelectionMenu menu(nullptr, &view);
        menu.popup({100, 100});
        QCOMPARE(entriesOf(menu), "Name|Rank|Column 3*!");
        choose(menu, 0);
        menu.popup({100, 100});
        QCOMPARE(entriesOf(menu), "Name*|Rank|Column 3*");
    }

    void theSortingMenuChoosesColumnAndOrder()
    {
        EntryList model("a:2 b:3 c:1");
        TreeView view;
        view.setModel(&model);
        ColumnSortingMenu menu(nullptr, &view);
        // Entry 4 is "Reverse Order", as the separator takes position 3. The names then run from c
        // down to a.
        choose(menu, 4);
        QCOMPARE(model.words(), "c:1 b:3 a:2");
        // After choosing Rank twice the highest rank comes first; reversing below puts the lowest
        // first.
        choose(menu, 1);
        choose(menu, 1);
        QCOMPARE(model.words(), "b:3 a:2 c:1");
        QCOMPARE(entriesOf(menu), "Name|Rank*|Column 3||Reverse Order");
        choose(menu, 4);
        QCOMPARE(model.words(), "c:1 a:2 b:3");
    }

    void expansionAndScrollPositionSurviveChanges()
    {
        QList<Entry> entries = Entry::numbered(100);
        // Puts the hundred entries below b, which itself is below a, so that the list is long
        // enough to scroll.
        for (Entry& entry : entries)
            entry.parent = "b";
        EntryTree model("a a/b c c/d");
        model.add(entries);
        TreeView view;
        view.setModel(&model);
        view.setRootIsDecorated(true);
        QVERIFY(showActive(view));
        // The order matters: b has no row to click until a is open. The click makes the row
        // current, and the Right key expands it. Afterwards b is both the selected and the current
        // row.
        for (const char* name : {"a", "b"}) {
            clickRow(view, model.row(name));
            QTest::keyClick(&view, Qt::Key_Right);
        }
        view.verticalScrollBar()->setValue(50);

        view.sortByColumn(0, Qt::DescendingOrder);
        // Painting the view at once makes it finish any postponed layout before the scroll bar is
        // read. The same holds for the second grab() below.
        view.grab();
        QCOMPARE(view.verticalScrollBar()->value(), 50);
        // A persistent index follows its row when others are inserted. The scroll bar counts rows,
        // so one new row above moves it from 50 to 51 while the same row stays on top.
        const QPersistentModelIndex first = view.indexAt({0, 0});
        model.add(Entry::list("a:1 e")); // The row of e comes above what is in sight, which stays.
        view.grab();
        QCOMPARE(view.indexAt({0, 0}), first);
        QCOMPARE(view.verticalScrollBar()->value(), 51);

        model.set(Entry::list("b c c/d") + entries); // The row of b goes with that of a, and comes anew.
        QVERIFY(view.isExpanded(model.row("b")));
        // c was never opened, so its fresh row must not be open either; this tells restoring apart
        // from expanding everything.
        QVERIFY(!view.isExpanded(model.row("c")));
        // Joins the selected name and the current name without a space: "b" and "b".
        QCOMPARE(selectedNames(view) + currentName(view), "bb");
    }

    void openRowsBelowAClosedOneComeBackAnew()
    {
        EntryTree model("a a/b b/c d");
        TreeView view;
        view.setModel(&model);
        // b is opened while its parent a is still closed, so its expansion is kept for a row that
        // is not in sight.
        view.expand(model.row("b"));

        model.set(Entry::list("b b/c d")); // The rows of b and c go with that of a, and come anew.
        QVERIFY(view.isExpanded(model.row("b")));
        QVERIFY(!view.isExpanded(model.row("c")));
    }

    void findWalksThroughWhatIsShown()
    {
        // The tree is a1 > a2 > a3 > a4, then b1 > a5, then c > a6. With b1 collapsed, a5 is not
        // shown and the search passes over it.
        EntryTree model("a1 a1/a2 a2/a3 a3/a4 b1:77 b1/a5 c c/a6");
        TreeView view;
        view.setModel(&model);
        view.setMask(1);
        view.expandAll();
        view.collapse(model.row("b1"));

        // Five shown names contain "a", so the sixth search proves that the walk starts over at
        // the other end. The backward walk begins at a1, where the forward one stopped, and
        // therefore goes to a6 first.
        for (const auto& [flags, expected] : {std::pair(TextSelection::NONE, "a1 a2 a3 a4 a6 a1"),
                                              {TextSelection::BACKWARD, "a6 a4 a3 a2 a1 a6"}}) {
            QModelIndexList found;
            while (found.size() < 6) {
                view.find(TextSelection("a", {}, flags));
                found.append(view.currentIndex());
            }
            QCOMPARE(namesOf(found), expected);
        }

        // The rank column is hidden by mask 1, so "77" is not found and the selection stays on a6.
        // With mask 3 the rank is shown, and repeating the same search reaches b1.
        view.find(TextSelection("77"));
        QCOMPARE(selectedNames(view), "a6");
        view.setMask(3);
        view.findAgainBackward();
        QCOMPARE(selectedNames(view), "b1");
    }

    void theLookFollowsTheOptionsUnlessOverruled()
    {
        TestApplication application;
        application.configure("LIST_ITEM_MARGIN", 0);
        EntryList model("a");
        TreeView view;
        view.setModel(&model);
        const auto rowHeight = [&] { return view.visualRect(model.row("a")).height(); };
        // The height without margin is the base for the sums below. The margin is added above and
        // below the row: 3 gives 6 more pixels, and 4 gives 8.
        const int bare = rowHeight();

        application.configure("LIST_ITEM_MARGIN", 3);
        application.configure("LIST_ICON_SIZE", 30);
        QCOMPARE(rowHeight(), bare + 6);
        QCOMPARE(view.iconSize(), QSize(30, 30));

        // Values set on the view itself win over the options, including an option that changes
        // afterwards.
        view.setItemMargin(4);
        view.setIconSize({16, 16});
        view.forceAlternatingRowColors();
        application.configure("USE_ALTERNATE_COLOR", false);
        QCOMPARE(rowHeight(), bare + 8);
        QCOMPARE(view.iconSize(), QSize(16, 16));
        QVERIFY(view.alternatingRowColors());

        QPalette palette = view.palette();
        // With both base colors equal, alternating rows could not be told apart, so they are
        // switched off although the option and the forced setting ask for them.
        palette.setColor(QPalette::AlternateBase, palette.color(QPalette::Base));
        view.setPalette(palette);
        application.configure("USE_ALTERNATE_COLOR", true);
        QVERIFY(!view.alternatingRowColors());
    }

    void rowsOfALongListMayKeepTheirOwnHeights()
    {
        EntryList model;
        // The one entry of two lines comes after 2000 of a single line, so its height shows
        // whether rows are measured one by one.
        model.set(Entry::numbered(2000) << Entry{"two\nlines"});
        const auto heightsDiffer = [&](TreeView& view) {
            view.setModel(&model);
            return view.visualRect(model.row("two\nlines")).height() >
                   view.visualRect(model.row("n0000")).height();
        };

        TreeView plain;
        QVERIFY(!heightsDiffer(plain));
        TreeView told;
        // This has to precede setModel(), which heightsDiffer() calls.
        told.setUniformRowHeights(false);
        QVERIFY(heightsDiffer(told));
        TreeView delegating;
        // A delegate set from outside is enough for rows to keep their own heights, with no call
        // to setUniformRowHeights().
        delegating.setItemDelegate(new QStyledItemDelegate(&delegating));
        QVERIFY(heightsDiffer(delegating));
    }

    void theSortColumnIsTinted()
    {
        TestApplication application;
        EntryList model("a");
        TreeView view;
        view.setModel(&model);
        view.sortByColumn(1, Qt::AscendingOrder);
        QVERIFY(showActive(view));
        const auto isTinted = [&](int column) {
            // Height 200 is far below the only row, so the pixel shows the empty part of the
            // column and no text or selection.
            return view.viewport()->grab().toImage().pixelColor(view.columnViewportPosition(column) + 5,
                                                                200) ==
                   view.palette().color(QPalette::AlternateBase);
        };

        QVERIFY(isTinted(1) && !isTinted(0));
        application.configure("USE_SELECTED_COLUMN_COLOR", false);
        QVERIFY(!isTinted(1));
    }

    void theAnimatedViewFadesAndGlides()
    {
        TestApplication application;
        EntryList model;
        AnimatedTreeView view;
        view.setModel(&model);
        // A view that is not on screen has nothing to animate, so both calls report false.
        QVERIFY(!view.initializeAnimation() && !view.startAnimation());

        QVERIFY(showActive(view));
        // initializeAnimation() comes before the model changes and startAnimation() after it. The
        // transition widget lies over the view in between and hides itself at the end.
        QVERIFY(view.initializeAnimation());
        model.set(Entry::numbered(100));
        QVERIFY(view.startAnimation());
        QVERIFY(view.transitionWidget()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(view.transitionWidget()->isHidden(), 60'000);

        view.setCurrentIndex(model.index(0, 0));
        QTest::keyClick(&view, Qt::Key_PageDown);
        QVERIFY(view.currentIndex().row() > 0);
        // The current row moves at once, but the scroll bar has not left 0 yet; it gets there step
        // by step while events run.
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(view.verticalScrollBar()->value() > 0, 60'000);

        application.configure("SMOOTH_TRANSITION_ENABLED", false);
        QVERIFY(!view.initializeAnimation() && !view.startAnimation());
    }
};

QTEST_MAIN(TreeViewTest)
#include "TreeViewTest.moc"

/*
 * Runs one set of tests against two views, a tree and an icon view, over the same kind of sorted
 * model. The global data row "icons" makes QTest go through the slots twice, and makeView() picks
 * the class from it. For each test, init() builds the application with its options, the model and
 * the view, in that order, and cleanup() takes the view down before the application. Tests change
 * the model or send input, and then compare the selection, the current row, the scroll bar and
 * what was painted. As the views lay out late, many tests call indexAt() or grab() to make them
 * catch up before measuring.
 */
#include "ViewTesting.h"
#include "framework/InformationDialog.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"
#include "text/BaseFindDialog.h"
#include "text/TextEditor.h"
#include "views/AnimatedTreeView.h"
#include "views/IconView.h"
#include "widgets/ScrollObject.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

/// Gathers what a widget is asked to paint.
class PaintedRegion : public QObject
{
public:
    // The filter ends with this object, so it may be a local variable that goes before the widget.
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // The event goes on to the widget, which paints as usual.
        return false;
    }

    // Grows with each paint event until the test takes it out and empties it.
    QRegion region;
};

/// What the tree view and the icon view promise alike. Every test runs once with each.
class BothViewsTest : public QObject
{
    Q_OBJECT

    /// Calls @p use with the view as its own class.
    auto withView(auto use)
    {
        // The cast tells the two classes apart, and what is not an IconView was made as an
        // AnimatedTreeView. The callable is compiled for both, so it may use only what they have
        // in common, and it must return the same type for each.
        auto* icons = qobject_cast<IconView*>(m_view.get());
        return icons ? use(*icons) : use(static_cast<TreeView&>(*m_view));
    }

    // Makes the view of the current run and deletes the one held before. Some tests call it again,
    // to get a second view or one that starts afresh on a new model.
    void makeView()
    {
        QFETCH_GLOBAL(bool, icons);
        m_view.reset(icons ? static_cast<QAbstractItemView*>(new IconView) : new AnimatedTreeView);
        m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_view->setMouseTracking(true);
        m_view->setModel(m_model.get());
    }

    QHeaderView* header()
    {
        return withView([](auto& view) { return view.header(); });
    }

    bool setOptionName(const QString& name)
    {
        return withView([&](auto& view) { return view.setOptionName(name); });
    }

    void find(const QString& text, TextSelection::Flags flags = {})
    {
        withView([&](auto& view) { view.find(TextSelection(text, {}, flags)); });
    }

    /// Presses each of @p keys from the second row at the top, and returns where each leaves the current row,
    /// the selection and the scroll bar. With smooth scrolling on, it fails if the bar jumps.
    QString pressPageKeys(const QStringList& keys)
    {
        // The bar starts at 0 and the current row at 1, so that two calls with the same keys can
        // be compared.
        QScrollBar* bar = m_view->verticalScrollBar();
        const ScrollObject* scroller = m_view->findChild<ScrollObject*>();
        const bool isSmooth = OptionStore::get().get<bool>("SMOOTH_SCROLLING_ENABLED");
        bar->setValue(0);
        clickRow(*m_view, m_model->index(1, 0));

        QStringList stops;
        for (const QString& key : keys) {
            const int before = bar->value();
            QTest::keySequence(m_view.get(), QKeySequence(key));
            if (isSmooth) {
                // A glide has only begun when the key returns, so the bar must still be where it
                // was. The text returned here matches no list of stops, which makes the comparison
                // in the test fail and tells which key it was.
                if (bar->value() != before)
                    return key + " jumped";
                if (!QTest::qWaitFor([&] { return !scroller->isScrolling(); }, 60'000))
                    return key + " glides on";
            }
            // A stop reads as the current row, the selected rows and the value of the bar, parted
            // by spaces.
            stops.append(currentName(*m_view) + " " + selectedNames(*m_view) + " " +
                         QString::number(bar->value()));
        }
        return stops.join(" | ");
    }

    // Members are destroyed in reverse order, so the view goes before its model, and the model
    // before the application.
    std::unique_ptr<TestApplication> m_application;
    std::unique_ptr<EntryList> m_model;
    std::unique_ptr<QAbstractItemView> m_view;

private slots:
    // This is the data of the whole class: every slot runs once with each row, and again for each
    // row of its own data.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("icons");
        QTest::newRow("tree") << false;
        QTest::newRow("icons") << true;
    }

    void init()
    {
        // The last search and the selected text on the clipboard are shared by all views, and
        // would reach from one test into the next through the keys that repeat a search.
        TextEditor::lastSelection() = TextSelection();
        QApplication::clipboard()->clear(QClipboard::Selection);
        m_application = std::make_unique<TestApplication>();
        // Each word is a name and a value. The values fall as the names rise, so sorting by column
        // 1 turns the rows round.
        m_model = std::make_unique<EntryList>("alpha:3 beta:2 gamma:1");
        makeView();
        QVERIFY(showActive(*m_view));
    }

    void cleanup()
    {
        m_view.reset();
        m_application.reset();
    }

    void mergesAndSortsLeaveTheUserAlone()
    {
        m_model->set(Entry::numbered(500));
        // Selects n0001 to n0003 and leaves the current row at n0003, far above what is then
        // scrolled into sight.
        clickRow(*m_view, m_model->row("n0001"));
        clickRow(*m_view, m_model->row("n0003"), Qt::ShiftModifier);
        m_view->scrollTo(m_model->row("n0300"));
        QVERIFY(m_view->verticalScrollBar()->value() > 0);
        const QSignalSpy newCurrent(m_view->selectionModel(), &QItemSelectionModel::currentChanged);
        const QSignalSpy newSelection(m_view->selectionModel(), &QItemSelectionModel::selectionChanged);

        // One row comes before the selection, one within it, and n0003 gets a new value. The
        // selection is announced once for all this, and n0002a must not join it, as the names
        // compared below show.
        m_model->add(Entry::list("n0000a n0002a n0003:7"));
        QCOMPARE(newSelection.size(), 1);
        // The rows above what is in sight move the bar, once laid out, and nothing else does.
        std::ignore = m_view->indexAt({});
        const int position = m_view->verticalScrollBar()->value();
        header()->setSortIndicator(0, Qt::DescendingOrder);
        m_model->remove(Entry{"n0001"});
        m_model->replace(m_view->currentIndex(), {"renamed"});
        // Painting makes the view lay out the sort, the removal and the new name before the bar is
        // read.
        m_view->grab();

        QCOMPARE(selectedNames(*m_view), "n0002 renamed");
        QCOMPARE(currentName(*m_view), "renamed");
        QCOMPARE(m_view->verticalScrollBar()->value(), position);

        const qsizetype announced = newSelection.size();
        // The whole content is replaced by one row, so the selected rows vanish together and are
        // announced once. The current row goes too, but without currentChanged.
        m_model->update(Entry::list("n0000"));
        QCOMPARE(newSelection.size(), announced + 1);
        QVERIFY(!m_view->selectionModel()->hasSelection());
        QVERIFY(!m_view->currentIndex().isValid());
        QVERIFY(newCurrent.isEmpty());
    }

    void rowsGivenNewValuesInPlaceStayLaidOutWithTheOthers()
    {
        m_model->set(Entry::numbered(500));
        clickRow(*m_view, m_model->row("n0001"));
        m_view->scrollTo(m_model->row("n0300"));
        m_view->grab();
        const QRect shown = m_view->visualRect(m_model->row("n0301"));
        const QSignalSpy newSelection(m_view->selectionModel(), &QItemSelectionModel::selectionChanged);

        // Both rows exist already and only get new values, one out of sight and one in sight. The
        // row in sight must keep its rectangle.
        m_model->add(Entry::list("n0001:7 n0301:8"));
        QCOMPARE(m_view->visualRect(m_model->row("n0301")), shown);
        QCOMPARE(newSelection.size(), 1);
        QCOMPARE(selectedNames(*m_view), "n0001");

        // Before the view has laid out the first, a second change brings a row.
        m_model->add(Entry::list("n0300:9"));
        m_model->add(Entry::list("n0300a"));
        // Looking up a row at the centre of its own rectangle shows whether the layout still
        // agrees with the model, at the new row and at the very end.
        for (const char* name : {"n0300a", "n0499"}) {
            const QModelIndex row = m_model->row(name);
            m_view->scrollTo(row);
            QCOMPARE(m_view->indexAt(m_view->visualRect(row).center()), row);
        }
    }

    // While the statuses of a large directory arrive, most of the rows that they give new values are out of
    // sight, and the view has nothing to paint again for them.
    void aRewriteRepaintsOnlyTheRowsInSight()
    {
        m_model->set(Entry::numbered(500));
        // Without this, scrollTo() might glide, and its repaints would mix with those that are
        // measured.
        m_application->configure("SMOOTH_SCROLLING_ENABLED", false);
        m_view->scrollTo(m_model->row("n0300"), QAbstractItemView::PositionAtTop);
        PaintedRegion painted(m_view->viewport());
        // Returns what a change makes the view paint. The posted update requests are sent at once
        // instead of waiting for the event loop, and std::exchange empties the region for the next
        // call.
        const auto paintedAfter = [&](const QString& entries) {
            if (!entries.isEmpty())
                m_model->add(Entry::list(entries));
            std::ignore = m_view->indexAt({0, 0}); // which catches up with the model
            QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            return std::exchange(painted.region, {});
        };
        // Takes out what the setup has left to paint.
        std::ignore = paintedAfter({});

        QCOMPARE(paintedAfter("n0001:7 n0499:8"), QRegion());
        const QRect row = m_view->visualRect(m_model->row("n0301"));
        const QRegion rowPainted = paintedAfter("n0002:7 n0301:9");
        QVERIFY(!rowPainted.isEmpty());
        // Only the strip of the row over the full width may be painted. The strip also leaves room
        // for the other cells of a line in the icon view.
        QVERIFY2((rowPainted - QRect(0, row.top(), m_view->viewport()->width(), row.height())).isEmpty(),
                 "more than the row");

        // A row that comes in sight needs the others to move.
        QVERIFY(paintedAfter("n0300a").contains(row.center()));
    }

    void rowsAboveWhatIsInSightLeaveItInPlace_data()
    {
        // An edit "+names" adds rows, "-names" removes them, and "first" names the first row in sight. What
        // is kept: the "place" of the current row within the view, the current row in "sight", or the "top".
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("isLaidOutBetween");
        QTest::addColumn<QString>("kept");

        // Four parts of a hundred names, from "a0" to "d99", all sorted before the names with n,
        // as if a directory arrived piece by piece.
        QStringList listing;
        for (const QChar letter : QString("abcd")) {
            QStringList part;
            for (int number = 0; number < 100; ++number)
                part.append(letter + QString::number(number));
            listing.append("+" + part.join(' '));
        }
        QTest::newRow("added above") << "" << QStringList{"+n0000a n0150a n0250a"} << false << "place";
        QTest::newRow("added at the top") << "" << QStringList{"+a b c d e"} << false << "place";
        QTest::newRow("removed above") << "" << QStringList{"-n0000 n0150 n0250"} << false << "place";
        // The row that marks the top edge cannot serve as a fixed point when it is itself removed.
        QTest::newRow("the first in sight removed") << "" << QStringList{"-n0100 first"} << false << "place";
        QTest::newRow("edits before the view lays out")
            << "" << QStringList{"+a", "-n0001", "+n0002a n0003a", "-n0004"} << false << "place";
        QTest::newRow("a listing in parts") << "" << listing << true << "place";
        QTest::newRow("at the end") << "Ctrl+End" << QStringList{"+a b c n0100a", "-n0200"} << true
                                    << "place";
        // These rows come right before n0300 and push it down, so it cannot keep its place but
        // must stay visible.
        QTest::newRow("added within sight, before the current row")
            << "" << QStringList{"+n0299a n0299b n0299c"} << false << "sight";
        QTest::newRow("during a glide")
            << "PgDown" << QStringList{"+a b c d e f g h", "-n0200"} << true << "sight";
        QTest::newRow("at the top") << "Ctrl+Home" << QStringList{"+a b"} << false << "top";
        QStringList oneByOne;
        // Makes 24 edits of one row each, from "+n0000a" to "+n0023a", padded to four digits to
        // sort in among the others. An error of a few pixels per edit would add up.
        for (int number = 0; number < 24; ++number)
            oneByOne.append(QString("+n%1a").arg(number, 4, 10, QChar('0')));
        QTest::newRow("added above one by one, the current row out of sight")
            << "scroll away" << oneByOne << true << "first";
    }
    void rowsAboveWhatIsInSightLeaveItInPlace()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, edits);
        QFETCH(bool, isLaidOutBetween);
        QFETCH(QString, kept);
        m_model->set(Entry::numbered(500));
        // Only the row with a glide scrolls smoothly, and slowly enough for the edits to arrive on
        // the way.
        m_application->configure("SMOOTH_SCROLLING_ENABLED", key == "PgDown");
        m_application->configure("SMOOTH_SCROLLING_DURATION", 1000);
        QScrollBar* bar = m_view->verticalScrollBar();
        const ScrollObject* scroller = m_view->findChild<ScrollObject*>();
        m_view->setCurrentIndex(m_model->row("n0300"));
        if (key == "scroll away") {
            // Two heights of the view further down, the current row n0300 is out of sight.
            bar->setValue(bar->value() + 2 * m_view->viewport()->height());
        } else if (!key.isEmpty()) {
            const int before = bar->value();
            QTest::keySequence(m_view.get(), QKeySequence(key));
            // For PgDown this waits until the glide has begun to move the bar. With other keys the
            // condition holds at once.
            QVERIFY(QTest::qWaitFor([&] { return bar->value() != before || key != "PgDown"; }, 60'000));
        }
        // In a grid, rows that come above move the cells along their lines.
        const auto currentPlace = [this] { return m_view->visualRect(m_view->currentIndex()).top(); };
        const int current = currentPlace();
        QModelIndex first;
        // The first row whose lower edge is not above the view, even if it is only partly visible.
        for (int row = 0; !first.isValid(); ++row) {
            if (m_view->visualRect(m_model->index(row, 0)).bottom() >= 0)
                first = m_model->index(row, 0);
        }
        // A persistent index follows its row through the edits, whatever number the row then has.
        const QPersistentModelIndex firstInSight = first;
        const int firstPlace = m_view->visualRect(first).top();

        for (QString edit : std::as_const(edits)) {
            const QList<Entry> entries = Entry::list(edit.mid(1).replace("first", namesOf({first})));
            edit.startsWith('+') ? m_model->add(entries) : m_model->remove(entries);
            if (isLaidOutBetween)
                std::ignore = m_view->indexAt({0, 0});
        }
        QVERIFY(QTest::qWaitFor([&] { return !scroller->isScrolling(); }, 60'000));

        if (kept == "top") {
            const QRect top = m_view->visualRect(m_model->index(0, 0));
            // Rows added before the first one must show when the view stood at the very top,
            // instead of staying hidden above it.
            QVERIFY2(m_view->viewport()->rect().intersects(top), "what comes first is not seen");
        } else if (kept == "place") {
            QVERIFY(current >= 0 && current < m_view->viewport()->height());
            QCOMPARE(currentPlace(), current);
        } else if (kept == "first") {
            QCOMPARE(m_view->visualRect(firstInSight).top(), firstPlace);
            // Here the current row was scrolled away on purpose, so the check below would fail.
            return;
        }
        // scrollTo() leaves the bar alone when the row is already in sight, so a bar that moves
        // tells that it was not.
        const int end = bar->value();
        m_view->scrollTo(m_view->currentIndex());
        QVERIFY2(bar->value() == end, qPrintable(currentName(*m_view) + " out of sight"));
    }

    void aSortKeepsTheSelectionWithoutAnnouncingIt()
    {
        m_model->set(Entry::numbered(500));
        clickRow(*m_view, m_model->row("n0010"));
        clickRow(*m_view, m_model->row("n0012"), Qt::ShiftModifier);
        clickRow(*m_view, m_model->row("n0003"), Qt::ControlModifier);
        const QSignalSpy newCurrent(m_view->selectionModel(), &QItemSelectionModel::currentChanged);
        const QSignalSpy newSelection(m_view->selectionModel(), &QItemSelectionModel::selectionChanged);
        QCOMPARE(selectedNames(*m_view), "n0003 n0010 n0011 n0012");

        header()->setSortIndicator(0, Qt::DescendingOrder);
        m_view->grab();

        // Row 3 of 500 becomes row 499 - 3 = 496. The selected rows move with it, and since the
        // same ones stay selected, neither signal may come.
        QCOMPARE(m_model->row("n0003").row(), 496);
        QCOMPARE(selectedNames(*m_view), "n0003 n0010 n0011 n0012");
        QCOMPARE(currentName(*m_view), "n0003");
        QVERIFY(newSelection.isEmpty());
        QVERIFY(newCurrent.isEmpty());
    }

    void aSelectionOfEverythingIsNotGivenToNewRows()
    {
        // Qt treats a thousand selected cells that fill the model as "whatever the model holds".
        QList<Entry> entries = Entry::numbered(2000);
        m_model->set(entries);
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);

        // n1000 goes and n1000a comes in its place, which splits the selection into two ranges, 0
        // to 999 and 1001 to 1999. Neither n1000a nor z, at the end, may belong to it.
        entries[1000].name = "n1000a";
        m_model->update(entries);
        m_model->add(Entry{"z"});

        const QItemSelection selection = m_view->selectionModel()->selection();
        QCOMPARE(selection.size(), 2);
        QCOMPARE(namesOf({selection[0].topLeft(), selection[0].bottomRight(), selection[1].topLeft(),
                          selection[1].bottomRight()}),
                 "n0000 n0999 n1001 n1999");
    }

    void viewsMayShareASelectionModel()
    {
        const std::unique_ptr<QAbstractItemView> first = std::move(m_view);
        makeView();
        m_view->setSelectionModel(first->selectionModel());
        clickRow(*first, m_model->row("gamma"));
        m_model->sort(1);
        QCOMPARE(selectedNames(*m_view), "gamma");
        // The selection model came with the first view, which is destroyed when this function
        // returns. The second view has to go before it and not wait for cleanup().
        m_view.reset();
    }

    void theOrderComesBackAfterARestart()
    {
        QVERIFY(setOptionName("LIST"));
        // The same name again changes nothing, which the result tells.
        QVERIFY(!setOptionName("LIST"));
        QCOMPARE(OptionStore::get().raw("LIST_SORT_ORDER"), "0");
        header()->setSortIndicator(0, Qt::DescendingOrder);

        // A new model and a new view stand for the restart. Once the name is given, they take the
        // stored descending order.
        m_model = std::make_unique<EntryList>("a:2 b:1 c:3");
        makeView();
        setOptionName("LIST");
        QCOMPARE(m_model->words(), "c:3 b:1 a:2");

        // A changed option reaches the open view at once. The order is still descending, now by
        // value: 3, 2, 1.
        m_application->configure("LIST_SORT_COLUMN", 1);
        QCOMPARE(m_model->words(), "c:3 a:2 b:1");

        // Only the column is stored under this name, without an order. Such a half is not taken
        // over: the view keeps column 1 and stores that instead.
        OptionStore::get().set("HALF_SORT_COLUMN", 0);
        setOptionName("HALF");
        QCOMPARE(OptionStore::get().raw("HALF_SORT_COLUMN"), "1");
    }

    void aRightClickClearsTheSelectionOnlyBesideTheRows()
    {
        m_view->selectAll();
        clickRow(*m_view, m_model->row("beta"), {}, Qt::RightButton);
        QCOMPARE(selectedNames(*m_view), "alpha beta gamma");
        // With three rows this point is beside them in both views.
        QTest::mouseClick(m_view->viewport(), Qt::RightButton, {}, {200, 250});
        QCOMPARE(selectedNames(*m_view), "");
    }

    void hoveringIsAnnouncedOncePerRow()
    {
        QStringList hovered;
        // The signal is named through the view's own class, as QAbstractItemView does not have it.
        withView([&](auto& view) {
            connect(&view, &std::remove_reference_t<decltype(view)>::hovered, this,
                    [&](const QModelIndex& index) { hovered.append(namesOf({index})); });
        });
        const auto pointAt = [this](const char* name) {
            movePointer(*m_view, m_view->visualRect(m_model->row(name)).center());
        };

        pointAt("alpha");
        // Sorting by value moves alpha from the first row to the last. The pointer finds it at its
        // new place, and the same row is not announced again.
        m_model->sort(1);
        pointAt("alpha");
        pointAt("beta");
        m_model->remove(Entry{"beta"});
        // Removing the row under the pointer and leaving twice give one empty announcement in all.
        for (int i = 0; i < 2; ++i) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_view.get(), &leave);
        }
        QCOMPARE(hovered, QStringList({"alpha", "beta", ""}));
        // The slot writes to the local list, so the view must be gone before the list is.
        m_view.reset();
    }

    void finds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("found");

        // Each starts on beta.
        QTest::newRow("forward") << "A" << 0 << "gamma";
        // The plus turns the flag into an int, to fit the type of the column.
        QTest::newRow("backward") << "a" << +TextSelection::BACKWARD << "alpha";
        QTest::newRow("around the end") << "ph" << 0 << "alpha";
        QTest::newRow("around the start") << "mm" << +TextSelection::BACKWARD << "gamma";
        QTest::newRow("around to itself") << "et" << 0 << "beta";
        // The search may stay where it starts, and "beta" itself contains an a.
        QTest::newRow("no increment") << "a" << +TextSelection::NO_INCREMENT << "beta";
        QTest::newRow("case") << "A" << +TextSelection::CASE_SENSITIVE << "";
        // The search goes from beta past gamma, which contains an a but does not start with one,
        // and round to alpha.
        QTest::newRow("start") << "A" << +TextSelection::STARTS_WITH << "alpha";
        QTest::newRow("pattern") << "^A.p" << +TextSelection::REGEXP << "alpha";
        QTest::newRow("no pattern") << "a.p" << 0 << "";
        QTest::newRow("nothing") << "" << 0 << "";
    }

    void finds()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QString, found);
        clickRow(*m_view, m_model->row("beta"));
        // The signals are named as text, because the pointer is to QAbstractItemView, which does
        // not declare them.
        const QSignalSpy matches(m_view.get(), SIGNAL(matchFound()));
        const QSignalSpy misses(m_view.get(), SIGNAL(noMatchFound()));

        find(text, TextSelection::Flags::fromInt(flags));

        // A miss leaves the selection and the current row on beta, and one of the two signals
        // comes, once.
        QCOMPARE(selectedNames(*m_view), found.isEmpty() ? "beta" : found);
        QCOMPARE(currentName(*m_view), selectedNames(*m_view));
        QCOMPARE(matches.size(), found.isEmpty() ? 0 : 1);
        QCOMPARE(misses.size(), found.isEmpty() ? 1 : 0);
    }

    void anInvalidPatternIsReported()
    {
        // The answer has to stand ready before the search, which brings up the dialog.
        auto answer = ModalAnswer::clicking<InformationDialog>("Close");
        find("(", TextSelection::REGEXP);
        QVERIFY(answer.wait());
        QVERIFY(answer.text().contains("Invalid regular expression. Find canceled"));
        QCOMPARE(selectedNames(*m_view), "");
    }

    void keysRepeatASearch()
    {
        const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(m_view.get(), key, modifiers | Qt::ControlModifier);
            return selectedNames(*m_view);
        };
        // Nothing has been searched for yet, so the key does nothing.
        QCOMPARE(press(Qt::Key_G), "");
        find("a", TextSelection::NO_INCREMENT);
        // The first search was allowed to stay on its row, but repeating it must move on, from
        // alpha to beta.
        QCOMPARE(press(Qt::Key_G), "beta");
        QCOMPARE(press(Qt::Key_G, Qt::ShiftModifier), "alpha");

        m_model->add(Entry::list("alphabet palpha"));
        // The rows now run alpha, alphabet, beta, gamma, palpha. Going backward from alpha leads
        // round to the last.
        QCOMPARE(press(Qt::Key_H, Qt::ShiftModifier), "palpha");
        QApplication::clipboard()->setText("bet", QClipboard::Selection);
        // The text selected elsewhere is searched for: from palpha the search goes round, and the
        // first name with "bet" is alphabet. With searching enabled, the same key would go on to
        // beta, so the last check shows that it is off.
        QCOMPARE(press(Qt::Key_H), "alphabet");

        withView([](auto& view) { view.setFindEnabled(false); });
        QCOMPARE(press(Qt::Key_H), "alphabet");
    }

    void pageKeysMoveTheCurrentRowAndGlideToIt()
    {
        m_model->set(Entry::numbered(300));
        // Where the view jumps to without smooth scrolling, it must glide to with it.
        const QStringList keys{"PgDown", "PgDown", "Shift+PgUp", "PgUp"};
        m_application->configure("SMOOTH_SCROLLING_ENABLED", false);
        // The jumps serve as the measure for the glides. The checks that follow make sure that the
        // keys really moved the row, the bar and the selection, since two runs that do nothing
        // would also be equal.
        const QString jumps = pressPageKeys(keys);
        const QStringList stops = jumps.split(" | ");
        QCOMPARE(stops.size(), keys.size());
        QVERIFY(!stops.first().startsWith("n0001 "));
        QVERIFY(!stops.at(1).endsWith(" 0"));
        // A stop with one selected row has three words: current, selected, bar.
        QVERIFY(stops.at(2).split(' ').size() > 3); // Shift has selected more than one row.

        m_application->configure("SMOOTH_SCROLLING_ENABLED", true);
        QCOMPARE(pressPageKeys(keys), jumps);
    }

    void aPageKeyThatCannotMoveTheCurrentRowLetsTheGlideEnd_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("down from the top") << QStringList(4, "PgDown");
        QTest::newRow("up from the end") << (QStringList{"Ctrl+End"} << QStringList(6, "PgUp"));
    }
    void aPageKeyThatCannotMoveTheCurrentRowLetsTheGlideEnd()
    {
        // Three pages or so, so that the last keys find the current row at an end.
        QFETCH_GLOBAL(bool, icons);
        QFETCH(QStringList, keys);
        // The icons stand several to a line, so it takes more of them to fill as many pages.
        m_model->set(Entry::numbered(icons ? 100 : 60));
        m_application->configure("SMOOTH_SCROLLING_DURATION", 1000);
        QScrollBar* bar = m_view->verticalScrollBar();
        const ScrollObject* scroller = m_view->findChild<ScrollObject*>();
        clickRow(*m_view, m_model->index(0, 0));

        // Each key comes while the glide of the one before is on its way.
        for (const QString& key : keys) {
            const int before = bar->value();
            QTest::keySequence(m_view.get(), QKeySequence(key));
            // The wait ends as soon as the bar moves, while the glide still runs. A key that moves
            // nothing is let through once no glide is left.
            QVERIFY(
                QTest::qWaitFor([&] { return bar->value() != before || !scroller->isScrolling(); }, 60'000));
        }
        QVERIFY(QTest::qWaitFor([&] { return !scroller->isScrolling(); }, 60'000));

        // The view itself finds nothing to scroll to show the current row.
        const int end = bar->value();
        m_view->scrollTo(m_view->currentIndex());
        QVERIFY2(bar->value() == end,
                 qPrintable(currentName(*m_view) + " out of sight at " + QString::number(end)));
    }

    void theDialogFindsWhatIsTyped()
    {
        clickRow(*m_view, m_model->row("alpha"));
        QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = m_view->findChild<BaseFindDialog*>();
        // The dialog must be active before it gets the keys.
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog, 60'000));
        QVERIFY(dialog->windowTitle().startsWith("Find in List"));
        QCOMPARE(dialog->text(), "alpha");

        // The suggested "alpha" is replaced by typing, as "alphamm" would find nothing. The search
        // follows the typing, without Enter or a button.
        QTest::keyClicks(dialog->editor(), "mm");
        QCOMPARE(selectedNames(*m_view), "gamma");
    }
};

QTEST_MAIN(BothViewsTest)
#include "BothViewsTest.moc"

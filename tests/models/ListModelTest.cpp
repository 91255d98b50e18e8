/*
 * Checks that a list model keeps its order, selection, current row and persistent indexes through
 * sorting and editing. EntryList holds entries written as words such as d:1, name before rank, and
 * takes entries of the same name as equal. BareModel adds the bare minimum to ListModel for other
 * value types, and Keyed counts comparisons so that the cost of a merge can be limited. Longer
 * lists are checked against a parallel list sorted with std::ranges::stable_sort, and the random
 * generators start from their fixed default seed, which makes runs repeatable.
 */
#include "support/EntryModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <bit>
#include <random>

namespace {

using Edit = std::function<void(EntryList&)>;

/// Counts how often it is compared.
struct Keyed
{
    int number = 0;

    // Shared by all instances, so copies inside a model count too. Reset it just before the edits
    // to be measured.
    static inline qint64 comparisons = 0;
    bool operator==(const Keyed& other) const { return ++comparisons, number == other.number; }
    bool operator<(const Keyed& other) const { return ++comparisons, number < other.number; }
    // Has to agree with operator==: equal values need equal keys.
    [[nodiscard]] int hashKey() const { return number; }
};

struct SameIgnoringCase
{
    bool operator()(const QString& a, const QString& b) const
    {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
};

template <class T, class Equal = std::equal_to<T>>
struct BareModel : ListModel<T, Equal>
{
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // Ignores column and order and leaves the sorting to the values themselves. The base class
    // depends on T, so its member is reached through this->.
    void _sort(int, Qt::SortOrder) override { this->_sortValues(); }
    void _prepare(const T& value) override { prepared.append(value); }

    QList<T> prepared;
};

} // namespace

class ListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void edits_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("current");

        // Each starts from "b d f", with d and f selected and d current.
        const auto row = [](const char* name, const Edit& edit, const char* rows,
                            const char* selected = "d f", const char* current = "d") {
            QTest::newRow(name) << edit << rows << selected << current;
        };
        const auto list = Entry::list;
        // The present d takes the new rank, and of the two new a the later one wins.
        row(
            "add overwrites and sorts", [=](auto& m) { m.add(list("d:1 a a:2")); }, "a:2 b d:1 f");
        row(
            "insert does not sort", [=](auto& m) { m.insert(m.row("d"), list("z y")); }, "b z y d f");
        row(
            "insert nowhere adds", [=](auto& m) { m.insert({}, list("z a")); }, "a b d f z");
        // z takes over the row of d with its marks and is not sorted in, so it stands before f.
        row(
            "replace", [](auto& m) { m.replace(m.row("d"), {"z"}); }, "b z f", "z f", "z");
        row(
            "replace nowhere adds", [](auto& m) { m.replace({}, {"a"}); }, "a b d f");
        row(
            "remove", [=](auto& m) { m.remove(list("d x")); }, "b f", "f", "");
        row(
            "update", [=](auto& m) { m.update(list("d:1 c")); }, "c d:1", "d");
        // Both d stay, but the marks of the old d go to just one of them.
        row(
            "set keeps duplicates", [=](auto& m) { m.set(list("d:1 a d:2")); }, "a d:1 d:2", "d");
        row(
            "clear", [](auto& m) { m.clear(); }, "", "", "");
        // The selection reads d f although the rows now run f d, so it is not listed in row order.
        row(
            "sort", [](auto& m) { m.sort(0, Qt::DescendingOrder); }, "f d b");
    }

    void edits()
    {
        QFETCH(Edit, edit);
        EntryList model("f b d");
        const QAbstractItemModelTester tester(&model);
        model.setSelectedIndexes({model.row("d"), model.row("f")});
        model.setCurrentIndex(model.row("d"));
        // Column 2 shows that persistent indexes in other columns move along with their row. If
        // the row is removed, both sides of the comparison below are invalid and thus equal.
        const QPersistentModelIndex followed = model.row("d").siblingAtColumn(2);
        const QSignalSpy before(&model, &ItemModel::layoutAboutToBeChanged);
        const QSignalSpy after(&model, &ItemModel::layoutChanged);

        edit(model);

        QTEST(model.words(), "rows");
        QTEST(namesOf(model.selectedIndexes()), "selected");
        QTEST(namesOf({model.currentIndex()}), "current");
        QCOMPARE(QModelIndex(followed), model.currentIndex().siblingAtColumn(2));
        // A whole batch is one change of layout, however many rows it adds, moves or removes.
        QCOMPARE(before.size(), 1);
        QCOMPARE(after.size(), 1);
    }

    void emptyListsAndMissingRowsAreHarmless()
    {
        EntryList model("a b");
        const QModelIndex stale = model.row("b");
        model.remove(Entry{"b"});
        const QSignalSpy changes(&model, &ItemModel::layoutChanged);

        model.add(EntryList::List());
        model.remove(EntryList::List());
        model.setIndexSelected(stale, true);
        QVERIFY(changes.isEmpty());
        QVERIFY(model.selectedIndexes().isEmpty());
        QCOMPARE(model.get(stale).name, "");
        QCOMPARE(model.get({stale, model.row("a"), {}}), Entry::list("a"));

        // An index just past the end inserts there and keeps z y as given, unlike an invalid
        // index, which adds and sorts.
        model.insert(stale, Entry::list("z y"));
        QCOMPARE(model.words(), "a z y");
    }

    void setLeavesTheSelectionForValuesThatReturn()
    {
        EntryList model("a b c");
        model.setSelectedIndexes({model.row("a"), model.row("b"), model.row("c"), model.row("c")});
        model.setIndexSelected(model.row("c"), false);
        // Removing a by itself drops its mark for good, whereas clear() lets the mark of b wait
        // until b returns.
        model.remove(Entry{"a"});
        model.clear();
        model.set(Entry::list("a b c"));
        QCOMPARE(namesOf(model.selectedIndexes()), "b");
    }

    void marksStayOnTheirRowAmongEqualValues()
    {
        EntryList model("a:1 a:2 a:3");
        model.setCurrentIndex(model.index(2, 0));
        model.sort(1, Qt::DescendingOrder);
        QCOMPARE(model.get(model.currentIndex()).rank, 3);
        model.resort();
        // Ascending order brings rank 3 back to the last row. Looking the mark up by value could
        // land on a:1 instead, as the three are equal.
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(model.get(model.currentIndex()).rank, 3);
    }

    void updateKeepsARowThatIsHeldTwice()
    {
        EntryList model("a:1 a:2 b");
        // a:3 overwrites the first a. The second stays because its value is still wanted, while b
        // goes and c is new.
        model.update(Entry::list("c a:3"));
        QCOMPARE(model.words(), "a:3 a:2 c");
    }

    void equalSortKeysKeepTheirOrder()
    {
        QList<Entry> entries = Entry::numbered(100);
        for (Entry& entry : entries)
            entry.rank %= 2;
        EntryList model;
        model.set(entries);
        model.sort(1, Qt::DescendingOrder);
        const QList<Entry> order = model.get();
        // The fifty odd entries of rank 1 come first, n0001 to n0099, then the even ones from
        // n0000.
        QCOMPARE(order[0].name + order[49].name + order[50].name, "n0001n0099n0000");

        // Values that are present keep their place among equal ranks, whatever the order in which
        // they are handed in again.
        std::ranges::reverse(entries);
        model.update(entries);
        model.add(entries.first(30));
        QCOMPARE(model.get(), order);
    }

    void longListsAreSortedStablyFromAnyOrder()
    {
        // The 7 extra values keep the length from being a multiple of the block size. The list
        // must be longer than 4000 for n4000 to exist.
        QList<Entry> expected = Entry::numbered(3 * StableSort::blockSize + 7);
        std::minstd_rand random;
        for (Entry& entry : expected)
            entry.rank = static_cast<int>(random() % 50);
        EntryList model;
        model.set(expected);
        const QPersistentModelIndex followed = model.row("n4000");

        for (const auto& [column, order] : {std::pair(0, Qt::DescendingOrder),
                                            {1, Qt::AscendingOrder},
                                            {1, Qt::DescendingOrder},
                                            {0, Qt::AscendingOrder}}) {
            model.sort(column, order);
            // Sorts the outcome of the previous pass and not the original list, because ties keep
            // the order they had before.
            std::ranges::stable_sort(expected, [column = column, order = order](auto& a, auto& b) {
                const int difference = column == 1 ? a.rank - b.rank : a.name.compare(b.name);
                return order == Qt::AscendingOrder ? difference < 0 : difference > 0;
            });
            QCOMPARE(model.get(), expected);
            QCOMPARE(namesOf({followed}), "n4000");
        }
    }

    void theModelsEqualityDecidesWithoutAKey()
    {
        BareModel<QString, SameIgnoringCase> model;
        model.set({"b", "a"});
        model.add("A");
        model.insert(model.index(0, 0), QString("c"));
        // C finds the row of c, and B removes b below. Removal prepares nothing, so the prepared
        // values end with d.
        model.replace(model.index("C"), "d");
        model.remove("B");
        QCOMPARE(model.get(), QStringList({"d", "A"}));
        QCOMPARE(model.prepared, QStringList({"b", "a", "A", "c", "d"}));
    }

    void mergesCompareEachValueAFewTimes()
    {
        constexpr int count = 5000;
        QList<Keyed> values;
        for (int i = 0; i < count; ++i)
            values.append(Keyed{i});
        BareModel<Keyed> model;
        Keyed::comparisons = 0;

        model.add(values);
        model.setSelectedIndexes(model.indexes(0));
        model.update(values.first(count / 2));
        model.set(values);
        model.set({values.rbegin(), values.rend()});
        model.remove(values);
        QCOMPARE(model.rowCount(), 0);
        // The limit of 100,000 covers the five edits together. Comparing 5000 values with 5000
        // rows one by one could take 25 million for a single edit.
        QCOMPARE_LT(Keyed::comparisons, 20 * count);
    }

    void aSmallBatchIsComparedWithAFewRowsOnly()
    {
        constexpr int count = 50'000;
        QList<Keyed> values;
        for (int i = 0; i < count; ++i)
            values.append(Keyed{2 * i});
        BareModel<Keyed> model;
        model.add(values);
        QList<Keyed> batch;
        // The even keys are present and get overwritten, the odd ones are new, so 100 values add
        // 50 rows.
        for (int i = 0; i < 50; ++i)
            batch << Keyed{i * 997 * 2} << Keyed{i * 997 * 2 + 1};
        Keyed::comparisons = 0;

        model.add(batch);
        QCOMPARE(model.rowCount(), count + 50);
        QVERIFY(std::ranges::is_sorted(model.get(), {}, &Keyed::number));
        // bit_width(50000) is 16, which allows fewer than 50 * 16 * 4 = 3200 comparisons, so even
        // one pass over the rows would be too much. The order check above compares plain numbers
        // and does not count.
        QCOMPARE_LT(Keyed::comparisons, 50 * std::bit_width(unsigned(count)) * 4);
    }

    void editsKeepTheOrderOfASortOfAll_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::newRow("rank") << 1 << Qt::AscendingOrder;
        QTest::newRow("rank, descending") << 1 << Qt::DescendingOrder;
        QTest::newRow("name, descending") << 0 << Qt::DescendingOrder;
    }

    /// Many ranks are equal, which a merge must leave in the order that a stable sort of all rows would.
    void editsKeepTheOrderOfASortOfAll()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        const auto isBefore = [=](const Entry& a, const Entry& b) {
            const int difference = column == 1 ? a.rank - b.rank : a.name.compare(b.name);
            return order == Qt::AscendingOrder ? difference < 0 : difference > 0;
        };
        std::minstd_rand random;
        const auto anyRank = [&] { return static_cast<int>(random() % 5); };
        QList<Entry> expected = Entry::numbered(400);
        for (Entry& entry : expected)
            entry.rank = anyRank();
        EntryList model;
        model.set(expected);
        model.sort(column, order);
        std::ranges::stable_sort(expected, isBefore);

        for (int round = 0; round < 40; ++round) {
            const auto pick = [&] { return expected.at(static_cast<qsizetype>(random() % expected.size())); };
            const Entry selected = pick();
            model.setSelectedIndexes({model.index(selected)});
            model.setCurrentIndex(model.index(selected));
            QList<Entry> batch;
            for (int i = 0; i < 6; ++i) {
                // The values 0 and 3 of i give new names, such as m012 and m015 in round 2. The
                // rest pick present entries, perhaps one of them twice, and then the last rank
                // wins.
                Entry entry = i % 3 ? pick() : Entry{QString::asprintf("m%03d", round * 6 + i)};
                entry.rank = anyRank();
                batch << entry;
            }
            const Entry gone = pick();
            const Entry replaced = pick();
            const Entry replacement{QString::asprintf("r%03d", round), anyRank()};

            model.replace(model.index(replaced), replacement);
            model.add(batch);
            model.remove(gone);

            // Repeats replace, add and remove in the order used on the model, since the picks may
            // coincide: an entry that was replaced may come back with the batch.
            expected[expected.indexOf(replaced)] = replacement;
            for (const Entry& entry : std::as_const(batch)) {
                if (const qsizetype row = expected.indexOf(entry); row >= 0)
                    expected[row] = entry;
                else
                    expected << entry;
            }
            std::ranges::stable_sort(expected, isBefore);
            expected.removeAll(gone);
            QCOMPARE(model.get(), expected);
            // Looks up every entry by value, so a lookup that went stale in a merge is noticed.
            for (const Entry& entry : expected)
                QCOMPARE(model.get(model.index(entry)).rank, entry.rank);
            // A replaced row stays selected and current.
            const QString kept = selected == replaced ? replacement.name
                                 : selected == gone   ? ""
                                                      : selected.name;
            // Replacement is considered before removal: if the selected entry was picked for both,
            // its replacement survives under the new name.
            QCOMPARE(namesOf(model.selectedIndexes()), kept);
            QCOMPARE(namesOf({model.currentIndex()}), kept);
        }
    }
};

QTEST_GUILESS_MAIN(ListModelTest)
#include "ListModelTest.moc"

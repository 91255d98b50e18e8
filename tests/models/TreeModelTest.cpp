/*
 * Runs edits on a small EntryTree and compares its rows, its marked rows and the indexes held on
 * it with what is expected afterwards. edits_data() supplies each edit as a function, and edits()
 * applies it to a fresh model. The other tests cover lookups and indexes that outlive an edit.
 * Entries are written as words, so "a/b:2" stands for b below a, carrying 2.
 */
#include "support/EntryModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Edit = std::function<void(EntryTree&)>;

class TreeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void edits_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("marked");

        // Each starts from "a a/b b/c a/d e", with b selected, current and expanded.
        const auto row = [](const char* name, const Edit& edit, const char* rows, const char* marked = "b") {
            QTest::newRow(name) << edit << rows << marked;
        };
        // The returned function keeps only the pointer to the words, which stays valid because the
        // rows below pass string literals.
        const auto add = [](const char* words) { return [=](EntryTree& m) { m.add(Entry::list(words)); }; };
        const auto set = [](const char* words) { return [=](EntryTree& m) { m.set(Entry::list(words)); }; };
        row("add below parents", add("c/x e/y a/a1"), "a a/a1 a/b b/c c/x a/d e e/y");
        // There is no z in the tree, so x cannot go below it and becomes a top row instead.
        row("an orphan goes to the top", add("z/x"), "a a/b b/c a/d e x");
        row("adding again keeps the children", add("a:1 a/b:2"), "a:1 a/b:2 b/c a/d e");
        row("a new parent takes the subtree", add("e/b"), "a a/d e e/b b/c");
        // Since a is already above b and b above c, putting a below c would close a loop. The tree
        // stays as it was, yet edits() still expects one layoutChanged.
        row("no row goes below itself", add("c/a"), "a a/b b/c a/d e");
        row("set", set("a a/b:1 f"), "a a/b:1 f");
        row("set rescues the child of a lost parent", set("e e/b"), "e e/b");
        // With b gone nothing is left to mark, and namesOf() gives an empty text for the invalid
        // current index.
        row("set keeps duplicates", set("e:1 e:2"), "e:1 e:2", "");
        // The new entry inherits the child c as well as the selected, current and expanded marks
        // of b.
        row(
            "replace", [](auto& m) { m.replace(Entry{"b"}, Entry{"z"}); }, "a a/z z/c a/d e", "z");
        row(
            "replace of nothing adds", [](auto& m) { m.replace(Entry{"y"}, Entry{"z"}); },
            "a a/b b/c a/d e z");
        row(
            "remove", [](auto& m) { m.remove(Entry::list("c e")); }, "a a/b a/d");
        row(
            "remove takes the subtree", [](auto& m) { m.remove(Entry{"a"}); }, "e", "");
        row(
            "clear", [](auto& m) { m.clear(); }, "", "");
        row(
            "sort", [](auto& m) { m.sort(0, Qt::DescendingOrder); }, "e a a/d a/b b/c");
    }

    void edits()
    {
        QFETCH(Edit, edit);
        // Given in descending order, while the expected rows are ascending, so the model has to
        // sort what it is built from.
        EntryTree model("e a a/d a/b b/c");
        // Checks the consistency of the model whenever it signals a change, so it has to exist
        // before the edit.
        const QAbstractItemModelTester tester(&model);
        model.setIndexSelected(model.row("b"), true);
        model.setCurrentIndex(model.row("b"));
        model.setIndexExpanded(model.row("b"), true);
        // Created after the marks are set, so that it counts the signals of the edit alone.
        const QSignalSpy changes(&model, &ItemModel::layoutChanged);

        edit(model);

        QTEST(model.words(), "rows");
        QTEST(namesOf(model.selectedIndexes()), "marked");
        QTEST(namesOf({model.currentIndex()}), "marked");
        QTEST(namesOf(model.expandedIndexes()), "marked");
        QCOMPARE(changes.size(), 1);
    }

    void listsValuesDepthFirst()
    {
        const EntryTree model("a a/b b/c a/d e");
        QCOMPARE(model.children(), Entry::list("a b c d e"));
        // Descendants of every depth are listed: c is below b, not directly below a.
        QCOMPARE(model.children(Entry{"a"}), Entry::list("b c d"));
        QVERIFY(model.children(Entry{"z"}).isEmpty());
        QCOMPARE(namesOf(model.indexes(1, model.row("a"))), "b c d");
        QVERIFY(!model.index(Entry{"e"}, model.row("a")).isValid());
        QVERIFY(!model.index(Entry()).isValid());
    }

    void heldIndexesFollowTheirCells()
    {
        EntryTree model("a a/b a/c a/d b/e b/f c/g g/h g/i j k");
        const auto cell = [](const QModelIndex& index) {
            return QString::number(index.column()) + namesOf({index});
        };
        QList<QPersistentModelIndex> held;
        QStringList cells;
        for (int column : {0, 2}) {
            for (const QModelIndex& index : model.indexes(column)) {
                held.append(index);
                cells.append(cell(index));
            }
        }

        // The edits run one after another on the same model, so the indexes have to survive all
        // three. A cell is noted as column and name, such as "2g".
        for (const Edit& edit : std::initializer_list<Edit>{
                 [](EntryTree& m) { m.sort(0, Qt::DescendingOrder); },
                 [](EntryTree& m) { m.add(Entry::list("a/0 g/0 0")); }, [](EntryTree& m) { m.resort(); }}) {
            edit(model);
            QStringList now;
            for (const QPersistentModelIndex& index : held)
                now.append(cell(index));
            QCOMPARE(now, cells);
        }
        // The first index held is that of a in column 0. Descending order puts k and j before it,
        // which makes it row 2.
        QCOMPARE(QModelIndex(held.first()), model.index(2, 0));
    }

    void indexesOfRemovedRowsNameNothing()
    {
        EntryTree model("a a/b b/c e");
        const QModelIndex stale = model.row("c");
        const QPersistentModelIndex removed = stale;
        const QPersistentModelIndex moved = model.row("e");

        model.remove(Entry{"a"});
        // New rows named b and c appear, but the old index of c must not be taken for the new one.
        // The row of e goes from 1 to 0 with the removal, then to 2 behind b and c.
        model.add(Entry::list("b c"));
        QCOMPARE(model.get(stale).name, "");
        QVERIFY(!removed.isValid());
        QCOMPARE(QModelIndex(moved), model.index(2, 0));
    }
};

QTEST_GUILESS_MAIN(TreeModelTest)
#include "TreeModelTest.moc"

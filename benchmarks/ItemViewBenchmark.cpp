// Times the file list model and both views at three sizes, each ten times the one before.
// Run a release build of it on a screen: scripts/with-display build/release/benchmarks/ItemViewBenchmark
// An argument picks the lines whose title contains it, as for a profiler.

#include "models/TreeModel.h"
#include "navigation/BaseFileInfoModel.h"
#include "views/IconView.h"
#include "views/TreeView.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

constexpr std::array rowCounts{1'000, 10'000, 100'000};
constexpr int runs = 5;
constexpr int changedRowCount = 100;
constexpr int hitTestCount = 1000;
constexpr size_t ballastSize = 64 << 20;

using Files = QList<BaseFileInfo>;

class Model : public BaseFileInfoModel<BaseFileInfo>
{
    [[nodiscard]] QIcon _icon(const QModelIndex&) const override { return m_icon; }

    QIcon m_icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
};

/// A row of a tree with ten rows below each, as deep as it takes. Numbers start at 1; 0 is the top level.
struct Node
{
    int number = 0;
    int parent = 0;

    bool operator==(const Node& other) const { return number == other.number; }
    [[nodiscard]] int hashKey() const { return number; }
    [[nodiscard]] int parentKey() const { return parent; }
    [[nodiscard]] bool isChild(const Node& other) const { return parent != 0 && parent == other.number; }
};

class Tree : public TreeModel<Node>
{
public:
    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return 1; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        return contains(index) && role == Qt::DisplayRole ? QVariant(valueAt(index).number) : QVariant();
    }

protected:
    void _sort(int, Qt::SortOrder order) override
    {
        _sortValues([=](const Node& a, const Node& b) {
            return order == Qt::AscendingOrder ? a.number < b.number : b.number < a.number;
        });
    }
};

/// Returns the rows of a tree, each after the one it goes below.
QList<Node> makeNodes(qsizetype count)
{
    QList<Node> nodes;
    for (int number = 1; number <= count; ++number)
        nodes.append({number, number / 10});
    return nodes;
}

/// Returns files in no order, as a directory lists them. Some names are long enough to be wrapped.
Files makeFiles(int count)
{
    Files files;
    for (int i = 0; i < count; ++i) {
        const QString name = QString(i % 3 ? "file%1.h" : "a_file_with_a_long_name_%1.cpp").arg(i);
        files.append(BaseFileInfo(File("/home/someone/project/" + name), BaseFileInfo::DOCUMENT));
    }
    std::ranges::shuffle(files, std::minstd_rand());
    return files;
}

/// Pushes all else out of the processor's caches. In the program an operation finds its rows cold; here, just
/// after they were made, it would find a short list warm and a long one not.
void coolCaches()
{
    static std::vector<char> ballast(ballastSize);
    for (volatile char& byte : ballast)
        byte = 1;
}

/// Returns the milliseconds of processor time that @p action takes, which other programs hardly disturb.
double timeOf(const std::function<void()>& action)
{
    coolCaches();
    const std::clock_t start = std::clock();
    action();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Prints a line with the least that @p measure returns for each size, and the growth from size to size.
void report(const QString& title, const std::function<double(const Files&)>& measure)
{
    if (!title.contains(QApplication::arguments().value(1)))
        return;

    std::printf("%-42s", qPrintable(title));
    double previous = 0;
    for (const int count : rowCounts) {
        const Files files = makeFiles(count);
        std::array<double, runs> times{};
        std::ranges::generate(times, [&] { return measure(files); });

        const double best = std::ranges::min(times);
        std::printf("%10.2f", best);
        if (previous > 0)
            std::printf(" (x%4.1f)", best / previous);
        previous = best;
    }
    std::printf("\n");
}

void measureModel()
{
    const auto reportEdit = [](const char* title, bool filled, void (Model::*edit)(Files)) {
        report(title, [=](const Files& files) {
            Model model;
            if (filled)
                model.set(files);
            return timeOf([&] { (model.*edit)(files); });
        });
    };
    reportEdit("model: add a list", false, &Model::add);
    reportEdit("model: merge a list", true, &Model::update);
    reportEdit("model: remove a list", true, &Model::remove);
}

/// A view of a model of its own, on the screen.
template <class View>
struct Scene
{
    explicit Scene(const Files& files)
    {
        model.set(files);
        view.setSelectionMode(QAbstractItemView::ContiguousSelection);
        view.resize(900, 700);
        view.show();
    }

    /// Brings the layout up to date, as the next paint would.
    void layOut() { static_cast<void>(view.indexAt({})); }

    Model model;
    View view;
};

template <class View>
void measureView(const QString& name)
{
    report(name + ": first layout", [](const Files& files) {
        Scene<View> scene(files);
        return timeOf([&] {
            scene.view.setModel(&scene.model);
            scene.layOut();
        });
    });

    using Step = std::function<void(Scene<View>&, const Files&)>;
    const auto reportStep = [&](const char* title, bool selected, const Step& step) {
        report(name + ": " + title, [&](const Files& files) {
            Scene<View> scene(files);
            scene.view.setModel(&scene.model);
            scene.view.scrollTo(scene.model.index(scene.model.rowCount() / 2, 0));
            if (selected)
                scene.view.selectAll();
            scene.view.grab();
            return timeOf([&] {
                step(scene, files);
                scene.layOut();
            });
        });
    };
    const Step merge = [](auto& scene, const Files& files) { scene.model.add(files.first(changedRowCount)); };
    const Step paint = [](auto& scene, const Files&) { scene.view.grab(); };

    reportStep("merge 100 rows", false, merge);
    // As the statuses of a directory come from cvs: the more files, the more batches of the same size, and in
    // about the order of the list, as cvs goes through the files by name.
    reportStep("merge every row, 100 at a time", false, [](auto& scene, const Files& files) {
        const Files shown = scene.model.get();
        for (qsizetype first = 0; first < files.size(); first += changedRowCount) {
            scene.model.add(shown.mid(first, changedRowCount));
            scene.layOut();
        }
    });
    reportStep("merge 100 rows, all selected", true, merge);
    reportStep("re-sort, all selected", true,
               [](auto& scene, const Files&) { scene.model.sort(0, Qt::DescendingOrder); });
    reportStep("select all", false, [](auto& scene, const Files&) { scene.view.selectAll(); });
    reportStep("paint", false, paint);
    reportStep("paint, all selected", true, paint);
    reportStep("1000 hit tests", false, [](auto& scene, const Files&) {
        for (int i = 0; i < hitTestCount; ++i)
            static_cast<void>(scene.view.indexAt({i % 800, i % 600}));
    });
}

void measureTree()
{
    const auto reportResort = [](const QString& title, bool selected) {
        report(title, [selected](const Files& files) {
            Tree tree;
            tree.set(makeNodes(files.size()));
            TreeView view;
            view.setModel(&tree);
            // All that can be: expandAll() would mark the rows without children too.
            for (const QModelIndex& index : tree.indexes(0)) {
                if (tree.rowCount(index) > 0)
                    view.expand(index);
            }
            // A view that the user works with has a current row, which it selects; this one goes far down.
            if (selected)
                view.setCurrentIndex(tree.index(0, 0));
            view.resize(900, 700);
            view.show();
            view.grab();
            return timeOf([&] {
                tree.sort(0, Qt::DescendingOrder);
                static_cast<void>(view.indexAt({}));
            });
        });
    };
    reportResort("tree view: re-sort, every row expanded", false);
    reportResort("tree view: re-sort, expanded, current row", true);
    report("tree model: set a tree", [](const Files& files) {
        const QList<Node> nodes = makeNodes(files.size());
        Tree tree;
        return timeOf([&] { tree.set(nodes); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);

    std::printf("%-42s%10d%10d%18d\n", "milliseconds for this many rows:", rowCounts[0], rowCounts[1],
                rowCounts[2]);
    measureModel();
    measureView<TreeView>("tree view");
    measureTree();
    measureView<IconView>("icon view");
}

// Times a start of the places panel at three sizes, each ten times the one before: the panel reads its places
// from the resource file and comes up on the screen, as in the program's dock. The second line times how the
// panel follows the disk when the folder that holds all its places goes, and the third gives what each place
// costs while the panel is filled one place at a time, which stays the same at every size.
// Run a release build of it on a screen: scripts/with-display build/release/benchmarks/PlacesBenchmark

#include "files/BaseFileInfo.h"
#include "files/LocalFileInfo.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "navigation/places/PlacesWidget.h"
#include "navigation/places/PlacesWidgetItem.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::array placeCounts{40, 400, 4'000};
constexpr int runs = 3;

double milliseconds(std::clock_t since)
{
    return 1000.0 * static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
}

/// Makes @p count real folders in @p parent, for the panel looks for each on the disk and watches it.
QList<BaseFileInfo> makeFolders(const QDir& parent, int count)
{
    QList<BaseFileInfo> folders;
    for (int i = 0; i < count; ++i) {
        const QString name = QString("folder%1").arg(i);
        parent.mkpath(name);
        folders.append(BaseFileInfo(File(parent.filePath(name)), BaseFileInfo::FOLDER));
    }
    return folders;
}

/// Shows @p panel in @p dock, at the size of the program's dock, and returns once it is painted.
void showInDock(QScrollArea& dock, PlacesWidget* panel)
{
    dock.setWidgetResizable(true);
    dock.setWidget(panel);
    dock.resize(250, 600);
    dock.show();
    while (!dock.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    dock.repaint();
}

/// Returns the milliseconds of processor time from making a panel that reads the resource file @p places,
/// which holds @p count places, to the end of its first paint on the screen.
double timeToStart(const QString& places, int count)
{
    OptionStore::get().set("RC_FILE", places);
    const std::clock_t start = std::clock();
    QScrollArea dock;
    auto* panel = new PlacesWidget;
    showInDock(dock, panel);
    const double time = milliseconds(start);
    if (panel->items().size() != count)
        qFatal("The panel shows %lld places of %d", static_cast<long long>(panel->items().size()), count);
    return time;
}

/// Returns the microseconds of processor time that filling a panel with @p places takes, for each place.
double timeToFill(const QList<BaseFileInfo>& places)
{
    OptionStore::get().set("RC_FILE", QString());
    PlacesWidget panel;
    const std::clock_t start = std::clock();
    for (const BaseFileInfo& place : places)
        panel.add(place);
    return 1000.0 * milliseconds(start) / static_cast<double>(places.size());
}

/// Returns the milliseconds of processor time that a panel on the screen with @p count places, all in one
/// folder, takes to show every one of them as gone once another program has removed that folder.
double timeToLose(int count)
{
    const QTemporaryDir root;
    const QDir folder(root.filePath("gone"));
    OptionStore::get().set("RC_FILE", QString());
    QScrollArea dock;
    auto* panel = new PlacesWidget;
    for (const BaseFileInfo& place : makeFolders(folder, count))
        panel->add(place);
    showInDock(dock, panel);
    const QList<PlacesWidgetItem*> entries = panel->findChildren<PlacesWidgetItem*>();
    if (QProcess::execute("rm", {"-r", folder.path()}) != 0)
        qFatal("Cannot remove %s", qPrintable(folder.path()));

    const std::clock_t start = std::clock();
    while (std::ranges::any_of(entries, &PlacesWidgetItem::isValid))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    dock.repaint();
    return milliseconds(start);
}

/// Prints the least of a few runs of @p measure for each count, and with @p ratios each one's ratio to the
/// one before.
template <typename Measure>
void printLine(const char* name, bool ratios, Measure measure)
{
    std::printf("%-42s", name);
    double previous = 0;
    for (const int count : placeCounts) {
        std::array<double, runs> times{};
        std::ranges::generate(times, [&] { return measure(count); });
        const double best = std::ranges::min(times);
        std::printf("%10.2f", best);
        if (ratios && previous > 0)
            std::printf(" (x%4.1f)", best / previous);
        else if (previous > 0)
            std::printf("%8s", "");
        previous = best;
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    OptionStore::get().set("PLACES_HAS_DEFAULTS", true);

    const QTemporaryDir root;
    const QList<BaseFileInfo> folders = makeFolders(QDir(root.path()), placeCounts.back());

    // A resource file for each size, as the panel writes it.
    QHash<int, QString> resourceFiles;
    for (const int count : placeCounts) {
        LocalFileInfo::List entries;
        for (const BaseFileInfo& folder : folders.first(count))
            entries.emplace_back(folder).setAlias(folder.file().localName());
        QDomDocument document;
        resourceFiles[count] = root.filePath(QString("places%1.xml").arg(count));
        if (!ResourceFile(File(resourceFiles[count])).replace(entries.domElement(document)))
            qFatal("Cannot write %s", qPrintable(resourceFiles[count]));
    }

    std::printf("%-42s%10d%10d%18d\n", "places:", placeCounts[0], placeCounts[1], placeCounts[2]);
    printLine("places panel: start, milliseconds", true,
              [&](int count) { return timeToStart(resourceFiles[count], count); });
    printLine("places panel: all gone, milliseconds", true, timeToLose);
    printLine("places panel: add each, microseconds a place", false,
              [&](int count) { return timeToFill(folders.first(count)); });
}

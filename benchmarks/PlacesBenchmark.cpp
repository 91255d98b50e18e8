// Times filling the places panel at three sizes, each ten times the one before.
// Run a release build of it on a screen: scripts/with-display build/release/benchmarks/PlacesBenchmark

#include "files/BaseFileInfo.h"
#include "navigation/places/PlacesWidget.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::array placeCounts{40, 400, 4'000};
constexpr int runs = 3;

/// Returns the milliseconds of processor time that filling a panel with @p places takes.
double timeToFill(const QList<BaseFileInfo>& places)
{
    PlacesWidget panel;
    const std::clock_t start = std::clock();
    for (const BaseFileInfo& place : places)
        panel.add(place);
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);

    // Real folders, for the panel looks for each on the disk and watches it.
    const QTemporaryDir root;
    QList<BaseFileInfo> folders;
    for (int i = 0; i < placeCounts.back(); ++i) {
        const QString name = QString("folder%1").arg(i);
        QDir(root.path()).mkpath(name);
        folders.append(BaseFileInfo(File(root.filePath(name)), BaseFileInfo::FOLDER));
    }

    std::printf("%-42s%10d%10d%18d\n", "milliseconds for this many places:", placeCounts[0], placeCounts[1],
                placeCounts[2]);
    std::printf("%-42s", "places panel: add every place");
    double previous = 0;
    for (const int count : placeCounts) {
        std::array<double, runs> times{};
        std::ranges::generate(times, [&] { return timeToFill(folders.first(count)); });
        const double best = std::ranges::min(times);
        std::printf("%10.2f", best);
        if (previous > 0)
            std::printf(" (x%4.1f)", best / previous);
        previous = best;
    }
    std::printf("\n");
}

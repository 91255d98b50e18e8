// Times how an add of new files is prepared, at three sizes, each ten times the one before: before cvs is
// run, the first bytes of each file are read to tell text from binary. The files are of 10 KiB, more than
// is read of each, and lie in the page cache, as files just written do.
// Run a release build of it: build/release/benchmarks/AddBenchmark

#include "cvs/CvsCommand.h"
#include "cvs/CvsInvocation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array fileCounts{100, 1'000, 10'000};
constexpr int runs = 5;
constexpr qsizetype fileSize = 10 * 1024;

CvsCommand addOfNewFiles(const QString& directory, int count)
{
    const QByteArray contents = QByteArray("int main() { return 0; }\n").repeated(fileSize / 25);
    CvsCommand command(CvsCommand::ADD);
    command << directory;
    for (int i = 0; i < count; ++i) {
        const QString name = QString("%1/file%2.c").arg(directory).arg(i);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("Cannot write %s", qPrintable(name));
        command << name;
    }
    return command;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    std::printf("files\tmilliseconds (median of %d)\n", runs);
    for (const int count : fileCounts) {
        const QTemporaryDir directory;
        const CvsCommand command = addOfNewFiles(directory.path(), count);
        std::array<qint64, runs> times{};
        for (qint64& time : times) {
            QElapsedTimer timer;
            timer.start();
            const CvsInvocation invocation = CvsInvocation::of(command);
            time = timer.nsecsElapsed();
            if (invocation.arguments.size() < count)
                qFatal("The add lost files");
        }
        std::ranges::sort(times);
        std::printf("%d\t%.1f\n", count, static_cast<double>(times[runs / 2]) / 1e6);
    }
    return 0;
}

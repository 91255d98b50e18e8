// Times the program's start-up and quitting with a large cache in the resource file, beside one parse and one
// write of that file in the same run, and counts how often each opens the file and replaces it. Between the
// two, it times one Ok in the configuration dialog, on the window's thread and until the file is replaced on
// another one, and the memory that stays taken after it.
// Run a release build of it on a screen: scripts/with-display build/release/benchmarks/ResourceFileBenchmark
// It measures three sizes, each ten times the one before, each in a process of its own; an argument, a number
// of cached statuses, measures that size alone.

#include "app/Application.h"
#include "app/Startup.h"
#include "cvs/Cache.h"
#include "files/XmlFileRecord.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/Singleton.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr std::array statusCounts{2'000, 20'000, 200'000};
constexpr int historiesPerTenStatuses = 3;
constexpr int revisionsPerHistory = 1;
constexpr int runs = 3;
const QString resourceName = QStringLiteral(".quorlendrc");

/// What a user who visited many working copies has: statuses of files in many directories, and their
/// histories.
Cache largeCache(int statusCount)
{
    FileInfoCache statuses;
    RevisionCache revisions;
    for (int i = 0; i < statusCount; ++i) {
        const File file(
            QString("/home/someone/copy%1/src/part%2/file%3.cpp").arg(i / 10'000).arg(i / 100).arg(i));
        FileInfo status(file, FileInfo::DOCUMENT, i % 7 ? FileInfo::UP_TO_DATE : FileInfo::LOCALLY_MODIFIED);
        status.setCreation(1'700'000'000 + i);
        statuses.insert(status);

        if (i % 10 >= historiesPerTenStatuses)
            continue;
        Revision::List history{TimeStamp(1'700'000'000 + i)};
        for (int number = 1; number <= revisionsPerHistory; ++number) {
            Revision& revision = history.emplaceBack();
            revision.setName("1." + QString::number(number));
            revision.setAuthor("someone");
            revision.setTime(TimeStamp(1'600'000'000 + number * 86'400));
            revision.setComments("Mend a fault");
        }
        revisions.insert(file, history);
    }

    Cache cache;
    cache.setFileInfoCache(statuses);
    cache.setRevisionCache(revisions);
    return cache;
}

/// Counts the times that the resource file is opened and replaced, from the kernel's word.
class Watch
{
public:
    explicit Watch(const QString& directory) : m_descriptor(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_descriptor, qPrintable(directory), IN_OPEN | IN_CLOSE | IN_MOVED_TO);
    }
    ~Watch() { close(m_descriptor); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    /// Counts the events since the last call. As the kernel folds an event into the same one before it,
    /// closing is watched too.
    void take(int& opened, int& replaced) const
    {
        opened = replaced = 0;
        alignas(inotify_event) std::array<char, 1 << 16> buffer{};
        for (ssize_t size = 0; (size = read(m_descriptor, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && resourceName == event->name) {
                    opened += (event->mask & IN_OPEN) != 0;
                    replaced += (event->mask & IN_MOVED_TO) != 0;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_descriptor;
};

double millisecondsOf(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The memory that the process holds, in megabytes.
double residentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double medianOf(const std::function<void()>& action)
{
    std::array<double, runs> times{};
    for (double& time : times)
        time = millisecondsOf(action);
    std::ranges::sort(times);
    return times[runs / 2];
}

/// The user's other elements, of the sizes that a year of use leaves.
void writeOtherElements(const File& file)
{
    QDomDocument document;
    QDomElement options = document.createElement("Options");
    for (const auto& [name, value] : {std::pair{"EDITOR", "gvim"}, {"VIEW_MODE", "0"}, {"DB_SIZE", "30"}}) {
        QDomElement option = document.createElement("Option");
        option.setAttribute("Name", name);
        option.setAttribute("Value", value);
        options.appendChild(option);
    }
    ResourceFile(file).replace(options);

    FileRecord::List records;
    for (int i = 0; i < 30; ++i)
        records.append(FileRecord(File(QString("/home/someone/projects/copy%1").arg(i))));
    for (const QString& tag : {XmlFileRecord::fileListTag, XmlFileRecord::pathHistoryTag})
        ResourceFile(file).replace(XmlFileRecord::List(records).domElement(document, tag));
}

int measure(char* program, int statusCount)
{
    int argc = 1;
    std::array argv{program, static_cast<char*>(nullptr)};
    const QTemporaryDir home;
    const QTemporaryDir workingDirectory;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir::setCurrent(workingDirectory.path());
    const File file = home.filePath(resourceName);

    const Cache cache = largeCache(statusCount);
    writeOtherElements(file);
    cache.write(file);
    const qint64 size = file.fileSize();

    // What the program cannot do with less: parse the whole file once and build the caches from it, and
    // write the whole file once. Neither goes through the resource file's own code.
    const double parse = medianOf([&] {
        QFile source(file);
        source.open(QIODevice::ReadOnly);
        XmlReader reader(&source);
        FileInfoCache statuses;
        RevisionCache revisions;
        while (reader.readNextStartElement()) {
            if (reader.name() == FileInfoCache::tagName)
                statuses = FileInfoCache(reader);
            else if (reader.name() == RevisionCache::tagName)
                revisions = RevisionCache(reader);
            else if (reader.name() != QLatin1String("Resources") && reader.name() != QLatin1String("Cache"))
                reader.skipCurrentElement();
        }
    });
    const double write = medianOf([&] {
        QSaveFile target(home.filePath("written"));
        target.open(QIODevice::WriteOnly);
        XmlWriter writer(&target);
        writer.writeStartElement("Resources");
        writer.writeStartElement("Cache");
        cache.fileInfoCache().write(writer);
        cache.revisionCache().write(writer);
        writer.finish();
        target.commit();
    });

    int opened = 0;
    int replaced = 0;
    const Watch watch(home.path());
    double start = millisecondsOf(Startup::prepare);
    const QApplication qtApplication(argc, argv.data());
    auto application = std::make_unique<Application>(CommandLineArguments(argc, argv.data()));
    Singleton::get().setApplication(application.get());
    start += millisecondsOf([&] { application->realizeWidget(); });
    int openedAtStart = 0;
    int replacedAtStart = 0;
    watch.take(openedAtStart, replacedAtStart);

    // As the configuration dialog's Ok does; the next use of the file waits for the rest of it.
    OptionStore::get().set("TAB_SIZE", 4);
    const double resident = residentMegabytes();
    double ok = 0;
    const double written = millisecondsOf([&] {
        ok = millisecondsOf([] { OptionStore::writeInBackground(); });
        static_cast<void>(ResourceFile(file).contains(XmlNames::options));
    });
    const double kept = residentMegabytes() - resident;
    watch.take(opened, replaced);

    // The options and the places are changed, as in any day of use, so that their owners have to write too.
    OptionStore::get().set("VIEW_MODE", 1);
    QElapsedTimer quitting;
    QTimer::singleShot(0, &qtApplication, [&] {
        quitting.start();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    application.reset();
    const double quit = static_cast<double>(quitting.nsecsElapsed()) / 1e6;
    watch.take(opened, replaced);

    std::printf("%8d %8.1f MB %9.0f %9.0f %9.0f %5.2f %9.0f %5.2f %6d %6d %6d %7.1f %7.0f %7.1f\n",
                statusCount, static_cast<double>(size) / 1e6, parse, write, start, start / parse, quit,
                quit / write, openedAtStart, opened, replaced, ok, written, kept);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return measure(argv[0], std::atoi(argv[1]));

    const QCoreApplication application(argc, argv);
    std::printf("%8s %11s %9s %9s %9s %5s %9s %5s %6s %6s %6s %7s %7s %7s\n", "statuses", "file", "parse ms",
                "write ms", "start ms", "/prs", "quit ms", "/wrt", "opens", "opens", "renames", "ok ms",
                "ok ms", "ok MB");
    std::printf("%8s %11s %9s %9s %9s %5s %9s %5s %6s %6s %6s %7s %7s %7s\n", "", "", "", "", "", "", "", "",
                "start", "quit", "quit", "window", "written", "kept");
    std::fflush(stdout);
    for (const int count : statusCounts) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::number(count)});
        child.waitForFinished(-1);
    }
    return 0;
}

/*
 * Checks that FileSystemWatcher merges quick changes of a directory into one delayed signal
 * without dropping a change that arrives while this signal is being handled. The receiver itself
 * creates a file during the first report, which has to lead to one more report.
 */
#include "files/FileSystemWatcher.h"
#include "support/CvsRepository.h"

#include <QSignalSpy>
#include <QTest>

class FileSystemWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsEachBurstOnceAndLosesNoChange()
    {
        const QTemporaryDir directory;
        const WorkingCopy files(directory.path());
        const QString first = files.write("first/a", "").path();
        const QString second = files.write("second/a", "").path();
        FileSystemWatcher watcher;
        watcher.addPaths({first, second});

        // The first receiver changes its directory and sees the change arrive, as under a modal dialog.
        QStringList reported;
        connect(&watcher, &FileSystemWatcher::directoryChangedDelayed, this, [&](const QString& changed) {
            reported.append(changed);
            if (reported.size() == 1) {
                QSignalSpy noticed(&watcher, &QFileSystemWatcher::directoryChanged);
                File("late").addPath(changed).create();
                // wait() runs a nested event loop, so the raw signal arrives before the outer
                // delayed one has returned.
                QVERIFY(noticed.wait(60'000));
            }
        });

        for (const char* name : {"first/b", "second/b", "first/c", "first/d"})
            files.write(name, "");
        // Four new files give one report for each directory, and "late" adds the third, for
        // whichever directory came first.
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 3, 60'000);
        QVERIFY(reported.contains(first) && reported.contains(second));
        QCOMPARE(reported.count(reported.first()), 2);
    }
};

QTEST_GUILESS_MAIN(FileSystemWatcherTest)
#include "FileSystemWatcherTest.moc"

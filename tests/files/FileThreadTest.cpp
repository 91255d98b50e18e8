/*
 * Runs the commands of FileThread on a small directory tree that is built once and shared by the
 * tests. Each test gets a new thread object, whose listings _note() turns into strings such as
 * "/sub: b up". _run() starts a command and spins an event loop until the thread has finished, so
 * results can be compared right after it. Tests that need other timing drive the thread
 * themselves.
 */
#include "files/FileThread.h"
#include "support/CvsRepository.h"

#include <QSemaphore>
#include <QTest>

#include <memory>

class FileThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_files.write("a", "1");
        m_files.write(".hidden", "22");
        m_files.write("sub/b", "4444");
        QVERIFY(m_files.directory().createDirectory("empty"));
        // "link" leads to "sub" and "sub/up" back to the root, so following links without care
        // would never end.
        QVERIFY(QFile::link("sub", m_files.file("link")) && QFile::link("..", m_files.file("sub/up")));
    }

    void init()
    {
        m_listings.clear();
        m_thread = std::make_unique<FileThread>();
        connect(m_thread.get(), &FileThread::filesAvailable, this, &FileThreadTest::_note);
    }

    // Each expected string is the path below the root, a colon and the sorted names. The root
    // itself has an empty path and sorts last, as '/' comes before ':'.
    void listings_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* name, int command, const QString& directory, int flags,
                            const QStringList& expected) {
            QTest::newRow(name) << command << directory << flags << expected;
        };
        row("hidden", FileThread::LIST, "", File::ShowHidden, {": .hidden a empty link sub"});
        row("through a link", FileThread::LIST, "link", 0, {"/link: b up"});
        row("empty", FileThread::LIST, "empty", 0, {"/empty: "});
        row("missing", FileThread::LIST, "missing", 0, {"/missing: "});
        row("tree", FileThread::LIST_RECURSIVE, "", 0, {"/empty: ", "/sub: b up", ": a empty link sub"});
        // Followed links are entered, so "link" and "sub" both appear, though they are the same
        // directory. "up" is only named, not entered, since it leads back to the root.
        row("tree with a loop", FileThread::LIST_RECURSIVE, "", File::FollowLinks,
            {"/empty: ", "/link: b up", "/sub: b up", ": a empty link sub"});
    }

    void listings()
    {
        QFETCH(int, command);
        QFETCH(QString, directory);
        QFETCH(int, flags);
        m_thread->setFlags(File::ListFlags::fromInt(flags));
        _run(FileThread::Command(command), m_files.file(directory));
        // Sorted to match the table, which makes the test independent of the order in which
        // directories are visited.
        m_listings.sort();
        QTEST(m_listings, "expected");
    }

    void aListingComesInTheOrderSet()
    {
        QStringList names;
        // Collects the names unsorted, unlike _note(), since the order is what is being checked
        // here.
        connect(m_thread.get(), &FileThread::filesAvailable, this,
                [&](const File&, const QList<BaseFileInfo>& entries) {
                    for (const BaseFileInfo& entry : entries)
                        names << entry.file().localName();
                });
        m_thread->setOrder([](const BaseFileInfo& first, const BaseFileInfo& second) {
            return first.file() > second.file();
        });
        _run(FileThread::LIST, m_files.directory());
        QCOMPARE(names, (QStringList{"sub", "link", "empty", "a"}));
    }

    void requestsDuringARunMakeOneMore()
    {
        QSemaphore reached;
        QSemaphore resumed;
        // A direct connection runs this in the emitting thread and holds it there until the test
        // releases it. The later requests thus surely fall into the first run.
        connect(
            m_thread.get(), &FileThread::filesAvailable, this,
            [&] {
                reached.release();
                resumed.acquire();
            },
            Qt::DirectConnection);

        m_thread->setFile(m_files.file("empty"));
        m_thread->request();
        reached.acquire();
        for (const char* directory : {"link", "sub"}) {
            m_thread->setFile(m_files.file(directory));
            m_thread->request();
        }
        // One permit frees the waiting run and one serves the single run to follow. The third is
        // for a surplus run, which would then show up in the listings instead of hanging.
        resumed.release(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_listings, (QStringList{"/empty: ", "/sub: b up"}), 60'000);
        // The thread must be done before the semaphores, which the connected function uses by
        // reference, go out of scope.
        QVERIFY(m_thread->wait());
    }

    void sizeCountsHiddenFilesButNoLinks()
    {
        QList<qint64> totals;
        connect(m_thread.get(), &FileThread::sizeAvailable, this, [&](qint64 size) { totals << size; });
        _run(FileThread::SIZE, m_files.directory());
        QVERIFY(totals.size() == 4 && std::ranges::is_sorted(totals));
        // The 7 bytes are 1 of "a", 2 of ".hidden" and 4 of "sub/b". The two subdirectories add
        // their own sizes, the links add nothing.
        QCOMPARE(totals.last(), 7 + m_files.file("sub").fileSize() + m_files.file("empty").fileSize());
    }

    void copyReplacesNothing()
    {
        const QTemporaryDir elsewhere;
        m_thread->setDestination(elsewhere.filePath("copy"));
        _run(FileThread::COPY, m_files.file("a"));
        QVERIFY(!m_thread->hasError());

        // The destination is still "copy", which exists by now, so this run has to fail and leave
        // the content "1" alone.
        _run(FileThread::COPY, m_files.file("sub/b"));
        QVERIFY(m_thread->hasError() && m_thread->errorString().startsWith("Failed to copy"));
        QCOMPARE(WorkingCopy(elsewhere.path()).read("copy"), "1");
    }

    void destructionWaitsForTheRun()
    {
        m_thread->setCommand(FileThread::SIZE);
        // A large tree, so the run is likely to be still going when the object is destroyed. Qt
        // aborts the program if a QThread is destroyed while running, so the destructor must wait.
        m_thread->setFile("/usr");
        m_thread->start();
        m_thread.reset();
    }

private:
    void _run(FileThread::Command command, const File& file)
    {
        QEventLoop loop;
        // Connected before the request, so that even a very short run is noticed. The quit is
        // queued behind the listings emitted earlier, which have therefore reached _note() when
        // exec() returns.
        connect(m_thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        m_thread->setCommand(command);
        m_thread->setFile(file);
        m_thread->request();
        loop.exec();
    }

    void _note(const File& directory, const QList<BaseFileInfo>& entries)
    {
        QStringList names;
        // Cuts off the directory and the slash after it, leaving the name.
        for (const BaseFileInfo& entry : entries)
            names.append(entry.file().mid(directory.size() + 1));
        names.sort();
        m_listings.append(directory.mid(m_files.directory().size()) + ": " + names.join(u' '));
    }

    // Must stay ahead of m_files, which is initialized with its path.
    QTemporaryDir m_directory;
    WorkingCopy m_files{m_directory.path()};
    std::unique_ptr<FileThread> m_thread;
    QStringList m_listings;
};

QTEST_GUILESS_MAIN(FileThreadTest)
#include "FileThreadTest.moc"

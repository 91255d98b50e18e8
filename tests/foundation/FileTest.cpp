/*
 * Checks names, sizes, times, permissions, comparison, versions, listing, removal and copying of
 * File against real files. Tests that touch the disk build their own tree in a ScratchDirectory,
 * so none depends on what another left behind. Where a slot has a twin ending in _data, QTest runs
 * the twin first and then the slot once for each row. Many checks look at the tree after a refused
 * or repeated operation, because a call that returns the right value may still have changed
 * something.
 */
#include "ScratchDirectory.h"
#include "foundation/File.h"

#include <QDateTime>
#include <QTest>

class FileTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pieces"); // path, local name, truncated name, extension
        QTest::newRow("empty") << "" << QStringList{"", "", "", ""};
        QTest::newRow("bare") << "archive" << QStringList{".", "archive", "archive", ""};
        // Only the last dot splits off the extension. The truncated name keeps the directory,
        // whereas the local name drops it.
        QTest::newRow("two dots") << "/d/a.b.tar" << QStringList{"/d", "a.b.tar", "/d/a.b", "tar"};
        // A dot before the last slash belongs to the directory, so this name has no extension and
        // its truncated name is the whole name.
        QTest::newRow("dot in directory") << "d.d/file" << QStringList{"d.d", "file", "d.d/file", ""};
    }

    void splitsNames()
    {
        QFETCH(QString, name);
        const File file = name;
        // The results are packed in the order of the pieces column, so a failure names the index
        // of the piece that differs.
        QTEST(QStringList({file.path(false), file.localName(), file.truncatedName(), file.extension()}),
              "pieces");
    }

    void joinsAndExpandsNames()
    {
        const QString here = QDir::currentPath();
        QCOMPARE(File("b").addPath("/y"), "/y/b");
        // The root already ends in a slash and must not get a second one.
        QCOMPARE(File("b").addPath("/"), "/b");
        // Qt regards a path with a leading colon as an absolute resource path; here it still has
        // to be joined like a relative name.
        QCOMPARE(File(":b").addPath("/y"), "/y/:b");
        QCOMPARE(File("b").addPath({}), "./b");
        // An absolute name ignores the directory it is given.
        QCOMPARE(File("/x/b").addPath("/y"), "/x/b");
        QCOMPARE(File().addPath("/y"), "/y");
        // With true as the second argument the result is absolute, and the "./" inside the name
        // disappears.
        QCOMPARE(File("./b").addPath("y", true), here + "/y/b");
        QCOMPARE(File("/").expand(), "/");
        // Expanding drops a trailing slash, except for the root, where the slash is the whole
        // name.
        QCOMPARE(File("/tmp/").expand(), "/tmp");
        QCOMPARE(File().expand(), "");
        QVERIFY(File("b/").isEqual(here + "/b"));
    }

    void formatsSizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<QString>("grouped");
        // A negative size gives an empty text in both forms, unlike zero, which is shown as 0
        // without a unit.
        QTest::newRow("negative") << -1LL << ""
                                  << "";
        QTest::newRow("zero") << 0LL << "0"
                              << "0";
        QTest::newRow("three digits") << 999LL << "999 B"
                                      << "999";
        // The last size below 1024, so it still counts in bytes, although grouping by thousands
        // already sets in.
        QTest::newRow("most bytes") << 1023LL << "1023 B"
                                    << "1 023";
        // 1536 / 1024 = 1.5, shown with one decimal.
        QTest::newRow("fraction") << 1536LL << "1.5 KiB"
                                  << "1 536";
        QTest::newRow("exact power") << (1LL << 30) << "1.0 GiB"
                                     << "1 073 741 824";
        // This is 5 * 2^50 bytes. TiB is the largest unit, so the number grows past 1024 instead:
        // 5 * 1024 = 5120.
        QTest::newRow("beyond the units") << (5LL << 50) << "5120.0 TiB"
                                          << "5 629 499 534 213 120";
    }

    void formatsSizes()
    {
        QFETCH(qint64, size);
        QTEST(File::sizeString(size), "rounded");
        QTEST(File::integerSizeString(size), "grouped");
    }

    void describesFiles()
    {
        const ScratchDirectory scratch;
        const File file = scratch.write("d/file", "12345");
        const File missing = scratch / "missing";

        // Lies above 2147483647, so a time that went through a signed 32-bit integer on its way
        // would not compare equal.
        constexpr qint64 year2100 = 4102444800;
        QFile handle(file);
        // Qt can set the time of a file only through an open handle.
        QVERIFY(handle.open(QIODevice::ReadOnly));
        QVERIFY(handle.setFileTime(QDateTime::fromSecsSinceEpoch(year2100), QFile::FileModificationTime));
        QCOMPARE(file.lastModified(), year2100);
        QCOMPARE(file.sizeString(), "5 B");
        QVERIFY(file.created() > 0 && !file.userName().isEmpty());

        QCOMPARE(missing.lastModified(), -1);
        QCOMPARE(missing.created(), -1);
        // Root has the id 0 too, so the id alone cannot tell a missing file from one that belongs
        // to root; the null user name can.
        QCOMPARE(missing.userId(), 0U);
        QVERIFY(missing.userName().isNull());

        // Three groups of three follow the type character: the user's r and x, the group's w, and
        // the others' r.
        const auto permissions = QFile::ReadUser | QFile::ExeUser | QFile::WriteGroup | QFile::ReadOther;
        QCOMPARE(File::permissionsString({}, permissions), "-r-x-w-r--");
        QCOMPARE(File::permissionsString(scratch / "d", {}), "d---------");
        // The link leads to a directory but is shown as a link, so the type comes from the link
        // itself.
        QCOMPARE(File::permissionsString(scratch.link("link", "d"), {}), "l---------");
        QVERIFY(scratch.link("broken", "missing").isBrokenLink());
        // Uses the link made for the permissions above; its target d exists.
        QVERIFY(!(scratch / "link").isBrokenLink());
    }

    void askingForWritabilityCreatesNothing()
    {
        const ScratchDirectory scratch;
        // A file that does not exist yet counts as writable if it could be created. In a missing
        // directory it could not, so the next name is read-only.
        QVERIFY((scratch / "new").isWritable());
        QVERIFY((scratch / "nowhere/new").isReadOnly());
        QCOMPARE(scratch.names(), QStringList());
    }

    void comparesContents()
    {
        const ScratchDirectory scratch;
        // Long equal content puts the only difference into the very last byte, where a comparison
        // that stops early would miss it.
        const QByteArray head(100'000, 'x');
        const File file = scratch.write("file", head + 'a');
        QVERIFY(!file.diff(scratch.write("same", head + 'a')));
        QVERIFY(file.diff(scratch.write("other", head + 'b')));
        // A pure prefix of the file: only the length or the missing last byte gives the difference
        // away.
        QVERIFY(file.diff(scratch.write("shorter", head)));
        QVERIFY(file.diff(scratch / "missing"));
        // Two missing files do not differ, but a missing and an existing one do.
        QVERIFY(!(scratch / "missing").diff(scratch / "absent"));
    }

    void makesVersionsAndBackups()
    {
        const ScratchDirectory scratch;
        // A name that is still free is its own next version, and there is nothing to back up.
        QCOMPARE((scratch / "notes").version(), scratch / "notes");
        QCOMPARE((scratch / "notes").backup(), "");

        const File notes = scratch.write("notes", "first");
        scratch.write("notes_0");
        // Both notes and notes_0 are taken, so the next free number is 1.
        QCOMPARE(notes.version(), scratch / "notes_1");
        QCOMPARE(notes.backup(), scratch / "notes~");

        scratch.write("notes", "second");
        // The second backup yields an empty name and leaves the first copy alone, which therefore
        // still holds the text from before the change.
        QCOMPARE(notes.backup(), "");
        QCOMPARE(scratch.read("notes~"), "first");
    }

    void listsAndFindsThroughLoopsOfLinks()
    {
        const ScratchDirectory scratch;
        const File needle = scratch.write("top/sub/needle");
        const File hidden = scratch.write("top/.hidden");
        // Both links lead back to top, so following them without a check would go on through
        // top/sub/up/sub/up without end.
        const File up = scratch.link("top/sub/up", "top");
        const File again = scratch.link("top/sub/again", "top");
        const File top = scratch / "top";
        const File sub = scratch / "top/sub";

        File::List all = top.listFiles(File::Recursive | File::ShowHidden | File::FollowLinks);
        // The order of a listing is not part of the check. Sorted by name, .hidden comes before
        // sub, and the entries of sub follow it.
        std::ranges::sort(all);
        QCOMPARE(all, File::List({hidden, sub, again, needle, up}));
        QCOMPARE(top.listFiles(), File::List{sub});
        // A link to a directory lists nothing unless links are followed. Then it shows only sub,
        // since .hidden needs ShowHidden as well.
        QCOMPARE(up.listFiles(), File::List());
        QCOMPARE(up.listFiles(File::FollowLinks).size(), 1);

        QCOMPARE(top.find("needle"), needle);
        QCOMPARE(top.find("absent"), "");
    }

    void removesTreesButNotWhatTheirLinksLeadTo()
    {
        const ScratchDirectory scratch;
        scratch.write("keep/precious");
        scratch.write("tree/sub/.hidden");
        scratch.link("tree/out", "keep");
        scratch.link("tree/broken", "missing");
        scratch.link("shortcut", "keep");

        // Plain removal fails on a directory that still has content.
        QVERIFY(!(scratch / "tree").remove());
        QVERIFY((scratch / "tree").removeRecursive());
        // With a trailing slash the system would resolve the link to keep; still only the link may
        // go.
        QVERIFY((scratch / "shortcut/").removeRecursive());
        // Removing what does not exist counts as success.
        QVERIFY((scratch / "missing").removeRecursive());
        QCOMPARE(scratch.names(), QStringList({"keep", "keep/precious"}));
    }

    void reportsADirectoryThatStays()
    {
        // Not even root can remove a directory by this name.
        const ScratchDirectory scratch;
        QVERIFY((scratch / "stays").createDirectory());
        QVERIFY(!(scratch / "stays/.").removeRecursive());
    }

    void copiesTrees()
    {
        const ScratchDirectory scratch;
        scratch.write("tree/sub/.hidden", "content");
        scratch.link("tree/broken", "missing");
        scratch.write("tree2/old");

        // Without the second argument an existing destination is refused and stays as it was.
        QVERIFY(!(scratch / "tree").copy(scratch / "tree2"));
        QVERIFY((scratch / "tree2/old").exists());

        QVERIFY((scratch / "tree").copy(scratch / "tree2", true));
        // Overwriting replaces the destination tree and does not merge into it.
        QVERIFY(!(scratch / "tree2/old").exists());
        QVERIFY((scratch / "tree2/broken").isBrokenLink());
        QCOMPARE(scratch.read("tree2/sub/.hidden"), "content");
    }

    void refusesCopiesThatWouldHarmTheSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::newRow("itself") << "tree/file"
                                << "tree/file";
        // alias is a link to tree, so both names reach the same file; comparing the names alone
        // would not show it.
        QTest::newRow("itself through a link") << "tree/file"
                                               << "alias/file";
        // Such a copy would keep finding its own output as further source.
        QTest::newRow("inside itself") << "tree"
                                       << "tree/new/deeper";
        QTest::newRow("inside itself through a link") << "tree"
                                                      << "alias/new";
        // Clearing the destination first would delete the source along with it.
        QTest::newRow("over its directory") << "tree/file"
                                            << "tree";
        QTest::newRow("a link over its target") << "alias"
                                                << "tree";
        QTest::newRow("a link over its directory") << "tree/out"
                                                   << "tree";
    }

    void refusesCopiesThatWouldHarmTheSource()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        const ScratchDirectory scratch;
        scratch.write("tree/file");
        scratch.write("elsewhere");
        scratch.link("tree/out", "elsewhere");
        scratch.link("alias", "tree");
        const QStringList before = scratch.names();

        // Overwriting is allowed here, so the refusal cannot come from the mere existence of the
        // destination.
        QVERIFY(!(scratch / source).copy(scratch / destination, true));
        QCOMPARE(scratch.names(), before);
    }
};

QTEST_GUILESS_MAIN(FileTest)
#include "FileTest.moc"

/*
 * Checks the caches of file records and revision histories, first in memory and then through the
 * resource file that keeps them between runs. Creation times decide which record wins a merge and
 * what is dropped when a cache is too large, so the tests pass small made-up numbers for them. The
 * last two tests write and read real files, to show that the contents survive and that a damaged
 * file changes nothing.
 */
#include "cvs/Cache.h"
#include "support/CvsRepository.h"

#include <QTest>

namespace {

FileInfo record(const File& file, qint64 creation, FileInfo::Status status = FileInfo::UP_TO_DATE)
{
    FileInfo info(file, FileInfo::DOCUMENT, status);
    info.setCreation(creation);
    return info;
}

// The list has a creation time of its own, apart from the times of its revisions, which are named
// 1.1, 1.2 and so on.
Revision::List history(int revisions, qint64 creation)
{
    Revision::List list{TimeStamp(creation)};
    for (int i = 1; i <= revisions; ++i)
        list.emplaceBack().setName("1." + QString::number(i));
    return list;
}

/// Only names records that the cache can also find.
QStringList namesIn(const FileInfoCache& cache)
{
    QStringList names;
    // A record that iteration yields but find() misses would add an empty name, and so spoil the
    // comparison.
    for (const FileInfo& info : cache)
        names.append(cache.find(info.file()).value_or(FileInfo()).file());
    names.sort();
    return names;
}

} // namespace

class CacheTest : public QObject
{
    Q_OBJECT

private slots:
    void statusRidesAboveTheType()
    {
        const FileInfo added = record("/w/a.c", 1, FileInfo::LOCALLY_ADDED);
        // The status is stored eight bits above the type: 0x401 is status 4 over type 1.
        QCOMPARE(added.type(), 0x401);
        // Equality looks at neither the status nor the creation time, both of which differ here.
        QVERIFY(added == record("/w/a.c", 2, FileInfo::CONFLICT));
        // Statuses are flags that can be combined; each one set adds its own sentence.
        QCOMPARE(FileInfo::statusText(FileInfo::CONFLICT | FileInfo::LOCALLY_MODIFIED),
                 "Needs commit (modified locally) Conflicts with repository version");
    }

    void detailsAreReadOnceForEachName()
    {
        const QTemporaryDir directory;
        const WorkingCopy files(directory.path());
        FileInfo info(files.write("a", "1"));
        info.update();
        files.write("a", "22");
        // The details were read before, so the size stays 1 although the file now has two bytes.
        // Nor does the empty record on the next line overwrite it.
        info.update();
        info.updateFrom(FileInfo());
        QCOMPARE(info.size(), 1);

        // Setting the file, even to the same name, discards the details, and the next update reads
        // them afresh.
        info.setFile(files.file("a"));
        info.update();
        QCOMPARE(info.size(), 2);
    }

    void theLaterRecordWins()
    {
        FileInfoCache cache;
        // The highest creation time is 100 and occurs twice. The first of the two is kept, so an
        // equal time does not replace a record.
        cache.merge({record("/w/a", 90), record("/w/a", 100, FileInfo::MERGE), record("/w/a", 80),
                     record("/w/a", 100)});
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.find("/w/a")->status(), FileInfo::MERGE);

        // Unlike merge(), insert() replaces the record even with an older creation time.
        cache.insert(record("/w/a", 1));
        QCOMPARE(cache.find("/w/a")->status(), FileInfo::UP_TO_DATE);
        // A folder of the same name is a different record, so the cache grows to two.
        QVERIFY(cache._update(FileInfo("/w/a", FileInfo::FOLDER)));
        QCOMPARE(cache.size(), 2);
    }

    void recordsAreFoundRemovedAndTrimmed()
    {
        FileInfoCache cache;
        cache.merge({record("/w/a", 5), record("/w/b", 1), record("/w/sub/c", 4), record("/wx/d", 2),
                     record("/e", 3)});
        // Takes the direct children alone: /w/sub/c is too deep, and /wx/d merely begins with
        // similar letters.
        QCOMPARE(namesIn(cache.findAll("/w/")), (QStringList{"/w/a", "/w/b"}));
        QCOMPARE(namesIn(cache.findAll("/")), QStringList{"/e"});

        // The records passed have creation time 0, so removal goes by the file. An unknown name
        // changes nothing.
        for (const char* name : {"/w/b", "/wx/d", "/unknown"})
            cache.remove(record(name, 0));
        cache.truncate();
        QCOMPARE(namesIn(cache), (QStringList{"/e", "/w/a", "/w/sub/c"}));
        // The times left are 5, 4 and 3, so /e with 3 is the one to go.
        cache.setMaxSize(2);
        QCOMPARE(namesIn(cache), (QStringList{"/w/a", "/w/sub/c"}));
        // Zero means room for nothing, not room without limit.
        cache.setMaxSize(0);
        QVERIFY(cache.isEmpty());
    }

    void wholeHistoriesAreTrimmedOldestFirst()
    {
        RevisionCache cache;
        cache.insert("b.c", history(3, 10));
        cache.insert("c.c", history(2, 20));
        cache.insert("a.c", history(4, 30));
        // The size counts revisions, not files: 3 + 2 + 4 = 9. Dropping b.c, created at 10, leaves
        // exactly 6.
        cache.setMaxSize(6);
        QCOMPARE(cache.keys(), (File::List{"a.c", "c.c"}));
        // Without c.c there are still 4 revisions, more than 3. A history is not cut in part, so
        // a.c goes as well.
        cache.setMaxSize(3);
        QVERIFY(cache.isEmpty());
    }

    void cachesSurviveInTheResourceFile()
    {
        const QTemporaryDir directory;
        const WorkingCopy files(directory.path());
        // The file already holds options, which have to be kept, and an old cache, which has to be
        // replaced.
        const File resources = files.write("rc", "<Resources><Options/><Cache><Old/></Cache></Resources>");
        // Contains characters that XML must escape, among them a tab, which an attribute would
        // otherwise give back as a space.
        const File name = "/w/<é&>\t.c";
        // The creation time is beyond 2,147,483,647, the largest signed 32-bit number.
        Revision::List revisions = history(10, 4'000'000'000);
        revisions.last().setAuthor("joe & ann");
        revisions.last().setTime(TimeStamp(77));
        revisions.last().setComments(" a < b\n\n☃ ");

        Cache written;
        // Writing fails as long as no file has been read, since reading is what tells the cache
        // where it belongs. The order of the operands matters here.
        QVERIFY(!written.write() && written.read(resources));
        FileInfoCache records;
        records.insert(record(name, 50, FileInfo::CONFLICT));
        RevisionCache histories;
        histories.insert(name, revisions);
        written.setFileInfoCache(records);
        written.setRevisionCache(histories);
        // Written twice, to show that the second cache replaces the first; the count below has to
        // be 1.
        QVERIFY(written.write() && written.write());
        QVERIFY(files.read("rc").contains("<Options/>"));
        QCOMPARE(files.read("rc").count("<Cache>"), 1);

        Cache read;
        QVERIFY(read.read(resources));
        const auto info = read.fileInfoCache().find(name);
        QVERIFY(info && info->status() == FileInfo::CONFLICT && info->creation() == 50);
        const Revision::List restored = read.revisionCache().value(name);
        QCOMPARE(restored.creation().unixTime(), 4'000'000'000);
        // These two are 1.9 and 1.10, which plain text order would reverse.
        QVERIFY(restored == revisions && restored[8] < restored[9]);
        QCOMPARE(restored.last().author(), "joe & ann");
        QCOMPARE(restored.last().time().unixTime(), 77);
        QCOMPARE(restored.last().comments(), revisions.last().comments());
    }

    void readingChangesOnlyWhatASoundFileHolds()
    {
        const QTemporaryDir directory;
        const WorkingCopy files(directory.path());
        Cache cache;
        // The record inside Comment is in the wrong place and is ignored. In the other, 4609 is
        // 0x1201: type 1 with status 0x12 above it, which is the 18 given separately.
        QVERIFY(cache.read(
            files.write("rc", R"(<Resources><Cache><FileInfoCache><Comment><FileInfo File="/x"/></Comment>
            <FileInfo File="/w/a" Type="4609" Status="18"/></FileInfoCache></Cache></Resources>)")));
        // This file has no records, and those read before remain. The list without a file name is
        // skipped.
        QVERIFY(cache.read(files.write("rc", R"(<Resources><Cache><RevisionCache><RevisionList/>
            <RevisionList File="/w/a"><Revision Name="1.1"/></RevisionList></RevisionCache></Cache></Resources>)")));
        // The file ends in the middle of a tag. Its empty caches must not take effect, although
        // they come before the damage.
        QVERIFY(
            !cache.read(files.write("rc", "<Resources><Cache><FileInfoCache/><RevisionCache/></Cache><Cut")));

        QCOMPARE(namesIn(cache.fileInfoCache()), QStringList{"/w/a"});
        QCOMPARE(cache.fileInfoCache().find("/w/a")->status(),
                 FileInfo::LOCALLY_MODIFIED | FileInfo::REMOTELY_MODIFIED);
        QCOMPARE(cache.revisionCache().keys(), File::List{"/w/a"});
    }
};

// Nothing here needs a window, so the tests run without a display.
QTEST_GUILESS_MAIN(CacheTest)
#include "CacheTest.moc"

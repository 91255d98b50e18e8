/*
 * Checks FileList, XmlFileList, PathHistory and XmlPathHistory through their public calls. init()
 * gives each test a new temporary directory and a TestApplication whose RC_FILE option names the
 * file "rc" in it, so what a test stores or configures does not reach the next one. The tests
 * build lists with record() and compare them through namesOf(), which checks content and order at
 * once. For persistence, a test writes XML to "rc", lets a list read or write it, and then looks
 * at the bytes or reads them with a second object.
 */
#include "files/XmlFileList.h"
#include "files/XmlPathHistory.h"
#include "foundation/ResourceFile.h"
#include "support/CvsRepository.h"
#include "support/TestApplication.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

FileRecord record(const File& file, qint64 time, bool valid = true)
{
    FileRecord result(file, TimeStamp(time));
    result.setValid(valid);
    return result;
}

// Joins the local names with spaces, keeping the order, so records "a" and "b" give "a b". An
// empty list gives an empty string.
QString namesOf(const FileRecord::List& records)
{
    QStringList names;
    for (const FileRecord& each : records)
        names.append(each.file().localName());
    return names.join(u' ');
}

} // namespace

/// The recent files and the path history, in memory and in the resource file.
class FileListTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_directory = std::make_unique<QTemporaryDir>();
        m_files = WorkingCopy(m_directory->path());
        m_application = std::make_unique<TestApplication>();
        m_application->configure("RC_FILE", QString(m_files.file("rc")));
    }

    // The application goes while its directory still exists, since the directory stays until the
    // next init() replaces it.
    void cleanup() { m_application.reset(); }

    void addingRefreshesAndInsertingDoesNot()
    {
        FileList list;
        // The second time lies in the future, so that add() has nothing newer to put in its place.
        list.set({record("old", 1), record("future", 9'000'000'000)});
        const QSignalSpy changed(&list, &FileList::contentsChanged);

        QCOMPARE(list.insert("old").time(), 1);
        QCOMPARE(changed.size(), 0);
        QVERIFY(list.add("old").time() > 1);
        QCOMPARE(list.add("future").time(), 9'000'000'000);
        list.insert("new");
        // The three changes are the two add() calls and the insertion of "new". Inserting "old",
        // which was already there, returned the record with its time of 1 and signalled nothing.
        QCOMPARE(changed.size(), 3);
        list.remove("future");
        QCOMPARE(namesOf(list.records()), "old new");
    }

    void theLimitDropsInvalidRecordsFirst()
    {
        XmlFileList list;
        // "e" is the newest record but invalid, so age and validity ask for different victims once
        // the limit applies.
        list.set({record("e", 5, false), record("a", 1), record("c", 3), record("b", 2), record("d", 4)});
        QCOMPARE(namesOf(list.records()), "e a c b d");

        m_application->configure("DB_SIZE", 3);
        // Of five records three may stay: "e" goes for being invalid, then "a" as the oldest, and
        // the rest come sorted by time.
        QCOMPARE(list.files(), (File::List{"b", "c", "d"}));
        QCOMPARE(list.lastValidFile().file(), "d");
        // Without the check validity no longer counts, so the newest three win. That "e" is back
        // shows that the earlier call had not removed it for good.
        list.setCheck(false);
        QCOMPARE(namesOf(list.records()), "c d e");
        QCOMPARE(list.lastValidFile().file(), "e");
        // With the check off, clean() empties the list, valid records included.
        list.clean();
        QVERIFY(list.isEmpty() && list.lastValidFile().file().isEmpty());
    }

    void theCheckFindsMissingAndDuplicateFiles()
    {
        const File target = m_files.write("target", "");
        QVERIFY(QFile::link(target, m_files.file("link")));
        FileList list;
        // The target and the link lead to one file. The link is newer and starts out marked
        // invalid, which the check has to correct.
        list.set(
            {record(target, 1), record(m_files.file("missing"), 2), record(m_files.file("link"), 3, false)});

        // The spy exists before the check starts, so the signal cannot slip by before wait()
        // begins.
        QSignalSpy checked(&list, &FileList::validFilesChecked);
        list.checkValidFiles();
        list.add("meanwhile");
        QVERIFY(checked.wait(60'000));
        QVERIFY(list.cleanEnabled());
        list.clean();
        // "missing" does not exist, and "target" is the older of two names for the same file, so
        // both go. "meanwhile" came after the check had started and is therefore not judged by it.
        QCOMPARE(namesOf(list.records()), "link meanwhile");
        QVERIFY(!list.cleanEnabled());

        // A check asked for right after a result is not mistaken for the one that gave it.
        for (int round = 0; round < 200; ++round) {
            // Whether two checks get mixed up depends on timing, so many rounds ask again as soon
            // as the last result is in.
            list.checkValidFiles();
            QVERIFY(checked.wait(60'000));
        }

        // Left running, for the destructor to deal with.
        list.checkValidFiles();
    }

    void recordsSurviveInTheResourceFile()
    {
        // Reading has to skip a record without a file, an element of another name and a property
        // with an empty value. What remains is "a" with its color.
        const QByteArray stored = R"(<Resources><Options/><FileList><record time="1"/><other file="x"/>
            <record file="a" time="100" color="red"><property name="empty" value=""/></record></FileList></Resources>)";
        m_files.write("rc", stored);
        XmlFileList list;
        FileRecord::List records = list.records();
        QCOMPARE(namesOf(records), "a");
        QVERIFY(records[0].property("color") == "red" && !records[0].hasProperty("empty"));

        // A changed validity alone does not make write() touch the file: it succeeds and each byte
        // stays, even of the parts that reading skipped.
        records[0].setValid(false);
        list.set(records);
        QVERIFY(list.write());
        QCOMPARE(m_files.read("rc"), stored);

        // The name and the value need escaping in XML, the property name holds a tab, and the time
        // does not fit into 32 bits.
        records.append(record("<é>", 5'000'000'000).addProperty("a\tb", "1 < 2"));
        records[1].setFlags(5);
        list.set(records);
        QVERIFY(list.write());
        QVERIFY(m_files.read("rc").contains("<Options/>"));
        const FileRecord::List restored = XmlFileList().records();
        QCOMPARE(namesOf(restored), "a <é>");
        // The invalid mark of "a", which caused no writing on its own, is stored along with the
        // new record.
        QVERIFY(!restored[0].isValid() && restored[1].isValid());
        QVERIFY(restored[1].time() == 5'000'000'000 && restored[1].flags() == 5);
        QCOMPARE(restored[1].properties(), records[1].properties());
    }

    void keepsWhatAnotherInstanceAddedOrRemoved()
    {
        m_files.write("rc", R"(<Resources><FileList><record file="a" time="1"/><record file="b" time="2"/>
            </FileList></Resources>)");
        ResourceFile::hold(m_files.file("rc"));
        // A failing QCOMPARE returns early, and the guard then still ends the hold. On success
        // release() runs twice, first by the explicit call below.
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        XmlFileList list;
        QCOMPARE(namesOf(list.records()), "a b");

        // The other instance, on the same file, forgets "b", opens "c", and quits first.
        m_files.write("rc", R"(<Resources><FileList><record file="a" time="1"/><record file="c" time="3"/>
            </FileList></Resources>)");
        list.add("d");
        QVERIFY(list.write());
        // The list started from "a b" and added "d", while the file went from "a b" to "a c". Both
        // sets of changes are applied: "b" goes, "c" and "d" come.
        QCOMPARE(namesOf(list.records()), "a c d");
        QVERIFY(ResourceFile::release());
        QCOMPARE(namesOf(XmlFileList().records()), "a c d");
    }

    void anEmptiedListStaysEmpty()
    {
        const QByteArray stored = R"(<Resources><FileList><record file="a"/></FileList></Resources>)";
        m_files.write("rc", stored);
        m_application->configure("SAVE_HISTORY", true);
        XmlFileList list;
        XmlPathHistory history;
        // Both objects now read the same element, so its single record shows up twice in the
        // joined names.
        history.setTagName("FileList");
        QCOMPARE(namesOf(list.records() + history.pathList()), "a a");

        list.clear();
        history.clear();
        // The file still holds "a", as nothing was written after clearing. A change of
        // configuration must not bring the record back from there.
        m_application->configure("DB_SIZE", 10);
        QCOMPARE(namesOf(list.records() + history.pathList()), "");

        // A different resource file is read afresh, even though its content equals that of the
        // first.
        m_application->configure("RC_FILE", QString(m_files.write("other", stored)));
        QCOMPARE(namesOf(list.records() + history.pathList()), "a a");
    }

    void historyMovesLikeABrowser()
    {
        PathHistory history;
        history.setPathList({});
        QVERIFY(history.selectPath(3).isEmpty() && history.previous().isEmpty() && !history.hasNext());
        QVERIFY(history.previousPathList().isEmpty() && history.nextPathList().isEmpty());

        // The empty path is ignored; otherwise previous() would return it instead of "b".
        for (const char* path : {"a", "b", "", "c"})
            history.addPath(path);
        QCOMPARE(history.previous(), "b");
        const QSignalSpy changed(&history, &PathHistory::contentsChanged);
        // Adding the current path again changes nothing and keeps "c" ahead. A different path
        // would cut off what lies ahead, as "d" does below.
        history.addPath("b");
        QCOMPARE(changed.size(), 0);
        QCOMPARE(namesOf(history.previousPathList()) + '|' + namesOf(history.nextPathList()), "a|c");

        // An index beyond either end is moved to the nearest entry: 99 to the last, -1 to the
        // first.
        QCOMPARE(history.selectPath(99), "c");
        QCOMPARE(history.selectPath(-1), "a");
        history.addPath("d");
        QCOMPARE(namesOf(history.pathList()), "a d");
        QVERIFY(history.hasPrevious() && !history.hasNext());

        // Only neighbours of the same path are merged, so the last "a" stays, being separated by
        // "b".
        history.setPathList({record("a", 1), record("a", 2), record("b", 3), record("a", 4)});
        QCOMPARE(namesOf(history.pathList()), "a b a");
    }

    void bothAreSavedOnQuittingAsConfigured()
    {
        m_application->configure("SAVE_HISTORY", true);
        m_application->configure("HISTORY_SIZE", 2);
        XmlFileList list;
        XmlPathHistory history;
        // Without a tag name there is no element to write to, and write() reports failure.
        QVERIFY(!history.write());
        history.setTagName("PathHistory");
        history.setPathList({record("a", 1), record("b", 2), record("c", 3)});
        list.add("recent");
        // The exit is queued because it only works on a running loop. Nothing is written by hand
        // from here on: the saving must come from the quitting.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
        QCoreApplication::exec();

        XmlPathHistory restored;
        restored.setTagName("PathHistory");
        // HISTORY_SIZE is 2, so "a", the first of the three paths, is not stored.
        QCOMPARE(namesOf(restored.pathList() + XmlFileList().records()), "b c recent");

        m_application->configure("SAVE_HISTORY", false);
        // With saving switched off read() declines, while write() succeeds and leaves an empty
        // element in place of the stored paths.
        QVERIFY(!history.read() && history.write());
        QVERIFY(m_files.read("rc").contains("<PathHistory/>"));
    }

private:
    // Declared first and so destroyed last, after the application that has its resource file in
    // there.
    std::unique_ptr<QTemporaryDir> m_directory;
    WorkingCopy m_files{File()};
    std::unique_ptr<TestApplication> m_application;
};

QTEST_GUILESS_MAIN(FileListTest)
#include "FileListTest.moc"

/*
 * Checks how a DirectoryContents merges listings of the disk and answers about statuses into one
 * row for each name. The fixture applies what rowsChanged reports to a FileInfoModel, so the tests
 * compare the rows a view would hold. Files are made in a temporary directory; list() feeds in
 * what is there, and answer() feeds in a status with no cvs running. Answers may reach the rows
 * only once the event loop has run, so some comparisons poll.
 */
#include "app/browser/DirectoryContents.h"
#include "app/browser/FileInfoModel.h"
#include "support/CvsRepository.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Statuses = QMultiMap<QString, int>;

/// A directory on the disk, and the model that follows its contents.
class Shown
{
public:
    Shown()
    {
        contents.setDirectory(disk.directory());
        QObject::connect(&contents, &DirectoryContents::rowsChanged, &m_model,
                         [this](const FileInfo::List& removed, const FileInfo::List& changed) {
                             // Removals go first, so that a name found in both lists ends with its
                             // new row instead of losing it.
                             m_model.remove(removed);
                             m_model.add(changed);
                         });
    }

    void list()
    {
        QList<BaseFileInfo> entries;
        for (const File& file : disk.directory().listFiles(File::ShowHidden))
            entries << BaseFileInfo::fromDisk(file);
        contents.setListing(entries, true);
    }

    void answer(const QString& name, FileInfo::Status status)
    {
        // The record is a document whether or not such a file is on the disk, so a test can also
        // answer for names that only cvs knows.
        contents.addStatuses({FileInfo(disk.file(name), FileInfo::DOCUMENT, status)});
    }

    [[nodiscard]] Statuses rows() const
    {
        // A multimap keeps a second row of the same name, so a duplicate fails the comparison
        // instead of being overwritten.
        Statuses statuses;
        for (const FileInfo& record : m_model.get())
            statuses.insert(record.file().localName(), record.status().toInt());
        return statuses;
    }

private:
    // Members are built in this order and destroyed in reverse: the directory must exist before
    // `disk` takes its path, and the model must outlive `contents`, whose signal writes to it.
    QTemporaryDir m_directory;
    FileInfoModel m_model;

public:
    WorkingCopy disk{m_directory.path()};
    DirectoryContents contents;
};

} // namespace

class DirectoryContentsTest : public QObject
{
    Q_OBJECT

private slots:
    void answersComeInOneBatchAndRepeatsInNone()
    {
        Shown shown;
        constexpr int count = 300;
        for (int i = 0; i < count; ++i)
            shown.disk.write(QString::number(i), "");
        shown.list();

        QSignalSpy changes(&shown.contents, &DirectoryContents::rowsChanged);
        const auto answerAll = [&] {
            for (int i = 0; i < count; ++i)
                shown.answer(QString::number(i), FileInfo::UP_TO_DATE);
        };
        // The loop ends before QTRY_COMPARE lets events run, so all 300 answers have to arrive
        // with a single signal.
        answerAll();
        QTRY_COMPARE(shown.rows().keys(FileInfo::UP_TO_DATE).size(), count);
        QCOMPARE(changes.size(), 1);

        answerAll();
        shown.list();
        QCOMPARE(changes.size(), 1);
    }

    void rowsComeInTheOrderOfTheListing()
    {
        Shown shown;
        QList<BaseFileInfo> entries;
        // The names are neither sorted nor reversed, so any reordering on the way would show.
        for (const char* name : {"m", "z", "a", "q"})
            entries << BaseFileInfo::fromDisk(shown.disk.write(name, ""));
        QSignalSpy changes(&shown.contents, &DirectoryContents::rowsChanged);
        shown.contents.setListing(entries, true);

        QCOMPARE(changes.size(), 1);
        QStringList names;
        for (const FileInfo& record : changes.first().at(1).value<FileInfo::List>())
            names << record.file().localName();
        QCOMPARE(names, (QStringList{"m", "z", "a", "q"}));
    }

    void aLongListingComesInPartsAndAnAnswerFindsItsRow()
    {
        Shown shown;
        constexpr int count = 12'000;
        for (int i = 0; i < count; ++i)
            shown.disk.write(QString::asprintf("f%05d", i), "");

        // The pass without an answer comes first: answers are remembered, and one from an earlier
        // pass could put a status where 0 is expected.
        for (const bool isAnswered : {false, true}) {
            shown.contents.setDirectory(shown.disk.directory());
            QSignalSpy changes(&shown.contents, &DirectoryContents::rowsChanged);
            shown.list();
            QCOMPARE(changes.size(), 1);
            const qsizetype firstPart = changes.first().at(1).value<FileInfo::List>().size();
            QVERIFY2(firstPart > 0 && firstPart < count, qPrintable(QString::number(firstPart)));
            // Part of the listing is still to come, so the row of this name may not exist yet; the
            // status has to be there when it does.
            if (isAnswered)
                shown.answer("f11999", FileInfo::LOCALLY_MODIFIED);
            QTRY_COMPARE(shown.rows().size(), count);
            // value() also gives 0 for a missing row, which is why the number of rows is checked
            // before.
            QTRY_COMPARE(shown.rows().value("f11999"), isAnswered ? FileInfo::LOCALLY_MODIFIED : 0);
        }
    }

    void theLatestAnswerIsRememberedUntilTheFileIsEdited()
    {
        Shown shown;
        shown.disk.write("kept", "");
        shown.disk.write("edited", "");
        shown.list();
        for (const char* name : {"kept", "edited"}) {
            shown.answer(name, FileInfo::LOCALLY_MODIFIED);
            shown.answer(name, FileInfo::UP_TO_DATE);
        }

        QFile edited(shown.disk.file("edited"));
        QVERIFY(edited.open(QIODevice::Append));
        // A minute ahead, because a file touched right after it was made could keep the same time.
        // The new time turns the remembered UP_TO_DATE into LOCALLY_MODIFIED at the next listing,
        // while "kept" stays as answered.
        edited.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime);
        shown.list();
        QCOMPARE(shown.rows(),
                 (Statuses{{"kept", FileInfo::UP_TO_DATE}, {"edited", FileInfo::LOCALLY_MODIFIED}}));
    }

    void answersAboutOtherDirectoriesWaitInTheCache()
    {
        Shown shown;
        shown.disk.write("sub/file", "");
        shown.answer("sub/file", FileInfo::CONFLICT);
        shown.list();
        QCOMPARE(shown.rows(), (Statuses{{"sub", FileInfo::UNKNOWN}}));
        QCOMPARE(shown.contents.cache().find(shown.disk.file("sub/file"))->status(), FileInfo::CONFLICT);
    }

    void aNameHasOneRowWhateverItBecomes()
    {
        Shown shown;
        shown.answer(".name", FileInfo::REMOTELY_MODIFIED);
        // Modified in the repository but absent from the disk: the row shows it as a file that is
        // still to come.
        QTRY_COMPARE(shown.rows(), (Statuses{{".name", FileInfo::REMOTELY_ADDED}}));

        shown.disk.write(".name", "");
        shown.answer(".name", FileInfo::UP_TO_DATE);
        shown.list();
        QCOMPARE(shown.rows(), (Statuses{{".name", FileInfo::UP_TO_DATE}}));

        QVERIFY(shown.disk.file(".name").remove());
        shown.disk.write(".name/file", "");
        shown.list();
        QCOMPARE(shown.rows(), (Statuses{{".name", FileInfo::UNKNOWN}}));
    }

    void whatCvsNoLongerNamesIsDropped()
    {
        Shown shown;
        shown.disk.write("disowned", "");
        shown.disk.write("unanswered", "");
        shown.list();
        shown.answer("disowned", FileInfo::LOCALLY_ADDED);
        shown.answer("unanswered", FileInfo::MERGE);
        shown.answer("withdrawn", FileInfo::REMOTELY_ADDED);
        shown.answer("missing", FileInfo::LOCALLY_REMOVED);

        shown.list();
        QCOMPARE(shown.rows().size(), 4);

        shown.answer("missing", FileInfo::LOCALLY_REMOVED);
        // Only "missing" has been answered anew. "withdrawn" is neither on the disk nor answered
        // again, and loses its row. "disowned" is on the disk and keeps a row, but the predicate
        // refuses it, so its status falls back to UNKNOWN. "unanswered" passes the predicate and
        // keeps MERGE without a new answer.
        shown.contents.dropUnconfirmed([](const File& file) { return file.localName() != "disowned"; });
        shown.list();
        QCOMPARE(shown.rows(), (Statuses{{"disowned", FileInfo::UNKNOWN},
                                         {"unanswered", FileInfo::MERGE},
                                         {"missing", FileInfo::LOCALLY_REMOVED}}));
    }
};

QTEST_GUILESS_MAIN(DirectoryContentsTest)
#include "DirectoryContentsTest.moc"

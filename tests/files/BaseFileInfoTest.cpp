/*
 * Tests a record of a file's properties: filled from disk, from the text of a permission column
 * and from XML, and described in words for one or many files. What is read from disk is compared
 * property by property with what File reports for the same path. The XML tests write a list of
 * places and read it back, and also read an element in an older form. No window system is needed.
 */
#include "files/BaseFileInfo.h"
#include "files/DefaultFolders.h"
#include "files/LocalFileInfo.h"
#include "support/CvsRepository.h"

#include <QDir>
#include <QTest>

using enum BaseFileInfo::Type;

class BaseFileInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void oneLookTellsWhatFileTells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("document") << "sub/read-only" << int(DOCUMENT);
        QTest::newRow("hidden") << ".script" << (DOCUMENT | HIDDEN);
        QTest::newRow("folder") << "sub" << int(FOLDER);
        // A link has the type of its target with LINK added. One that leads nowhere counts as a
        // document, and so does a missing file, which has no flag to mark it.
        QTest::newRow("link") << "link" << (FOLDER | LINK);
        QTest::newRow("broken link") << "broken" << (DOCUMENT | LINK | BROKEN_LINK);
        QTest::newRow("missing") << "missing" << int(DOCUMENT);
    }

    void oneLookTellsWhatFileTells()
    {
        const QTemporaryDir directory;
        const WorkingCopy files(directory.path());
        // Owner, group and others get different rights here and in the next file, so that mixing
        // them up would show.
        QFile::setPermissions(files.write("sub/read-only", "12345"), QFile::ReadOwner | QFile::ReadOther);
        QFile::setPermissions(files.write(".script", ""),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::WriteGroup);
        // The targets are relative and so resolved from the link's own folder, where "sub" exists
        // since the first file was written and "nowhere" does not.
        QVERIFY(QFile::link("sub", files.file("link")) && QFile::link("nowhere", files.file("broken")));

        QFETCH(QString, name);
        const File file = files.file(name);
        const BaseFileInfo record = BaseFileInfo::fromDisk(file);
        QTEST(record.type(), "type");
        QCOMPARE(record.size(), file.fileSize());
        QCOMPARE(record.lastModified(), file.lastModified());
        QCOMPARE(record.user(), file.userName());
        QCOMPARE(record.group(), file.groupName());
        // Permissions are compared only for files that exist.
        if (file.exists()) {
            QCOMPARE(record.permissions(), file.permissions());
            QCOMPARE(record.permissionsString(), file.permissionsString());
        }
    }

    void permissionsFromText()
    {
        BaseFileInfo record;
        record.setPermissions("drwxr-x--x and more");
        QVERIFY(record.isFolder());
        // The first letter gives the type, the next nine the rights, and the rest is ignored. Qt
        // keeps the rights in hexadecimal digits, not octal ones: rwx is 7, r-x is 5 and --x is 1.
        QCOMPARE(record.permissions().toInt(), 0x751);
        record.setPermissions("lr");
        // Text that is too short counts as if the remaining rights were not granted.
        QCOMPARE(record.permissionsString(), "lr--------");
        record.setPermissions(QString());
        // A null text leaves the type as the "l" before it had set it.
        QCOMPARE(record.type(), DOCUMENT | LINK);
    }

    void description_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("flags");
        const auto row = [](const char* text, const QList<int>& types, int flags = 0) {
            // The name of the row is also the expected text, which description() reads back with
            // currentDataTag().
            QTest::newRow(text) << types << flags;
        };
        row("One Folder", {FOLDER | NAVIGATOR});
        row("this folder", {FOLDER}, BaseFileInfo::SAY_THIS | BaseFileInfo::LOWER_CASE);
        row("This File", {0}, BaseFileInfo::SAY_THIS);
        // The description uses the closest word that fits all entries: links to a folder and to a
        // document are both links, while a link next to a plain document makes "Files" in the row
        // below.
        row("2 Symbolic Links", {FOLDER | LINK, DOCUMENT | LINK});
        row("2 Files", {DOCUMENT | LINK, DOCUMENT});
        row("2 Folders", {FOLDER, FOLDER});
        row("2 Items", {FOLDER, DOCUMENT});
        // A navigator among folders turns the whole into "Items", although alone it is "One
        // Folder".
        row("3 Items", {FOLDER, FOLDER, FOLDER | NAVIGATOR});
    }

    void description()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, flags);
        BaseFileInfo::BaseList<BaseFileInfo> list;
        for (const int type : types)
            list.append(BaseFileInfo("name", type));
        QCOMPARE(list.description(flags), QTest::currentDataTag());
    }

    void placesSurviveXml()
    {
        LocalFileInfo place(BaseFileInfo("/a<é>&b", FOLDER | REMOTE));
        place.setAlias("\"Work\"");
        // Three times 2^30 is more than a signed 32-bit number holds, so the size must survive as
        // 64 bits.
        place.setSize(3LL << 30);
        place.setUser("rené");
        place.setPermissions(QFile::ReadUser);
        place.setFlags(LocalFileInfo::READ_ONLY);

        QDomDocument document;
        const QDomElement element = LocalFileInfo::List{place, LocalFileInfo()}.domElement(document);
        QCOMPARE(element.tagName(), "FileInfoList");
        // Special characters in the path are replaced by words, such as XML_LT for the less-than
        // sign, and turned back on reading. The user's name keeps its accent as it is.
        QCOMPARE(element.firstChildElement("FileInfo").attribute("File"), "/aXML_LTXML_ECUTEXML_GTXML_ANDb");
        QCOMPARE(element.firstChildElement().attribute("user"), "rené");
        QCOMPARE(element.lastChildElement().attributes().size(), 5);

        const LocalFileInfo::List read(element);
        QCOMPARE(read.size(), 2);
        QVERIFY(read[0] == place);
        QCOMPARE(read[0].size(), place.size());
        // No time was set for this place, which reads back as -1.
        QCOMPARE(read[0].lastModified(), -1);
        QCOMPARE(read[0].permissions(), place.permissions());
        // An entry made without arguments is a separator, and remains one after reading.
        QCOMPARE(read[1].flags(), LocalFileInfo::SEPARATOR);
    }

    void readsTheOlderAliasAndBadNumbers()
    {
        QDomDocument document;
        QVERIFY(
            document.setContent(QString(R"(<FileInfo File="/a" name="Old" Type="42" LastModified="x"/>)")));
        const BaseFileInfo record(document.documentElement());
        QCOMPARE(record.alias(), "Old");
        QCOMPARE(record.lastModified(), 0);

        QString text;
        QTextStream stream(&text);
        stream << record;
        QCOMPARE(text, "/a (folder link hidden, local)");
    }

    void homeIsTheOnlyDefaultFolder()
    {
        const DefaultFolders& folders = DefaultFolders::get();
        QCOMPARE(folders.folders().keys(), File::List{QDir::homePath()});
        QCOMPARE(folders.name(folders.type(QDir::homePath())), "Home");
        // A folder that is not among the defaults still has a type, whose icon name is empty.
        QCOMPARE(folders.iconName(folders.type("/")), "");
    }
};

QTEST_GUILESS_MAIN(BaseFileInfoTest)
#include "BaseFileInfoTest.moc"

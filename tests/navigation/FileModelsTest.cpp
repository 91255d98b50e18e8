/*
 * Fills the file and record models with small listings and compares whole columns or rows of their
 * text. The listing is built so that each sort column gives a telling order and ties occur. One
 * test also checks the comparison functor directly, and the last two follow the numbering of equal
 * names and the columns that records add through their properties.
 */
#include "navigation/BaseFileInfoModel.h"
#include "navigation/FileRecordModel.h"

#include <QFont>
#include <QTest>

#include <ranges>

namespace {

class Model : public BaseFileInfoModel<BaseFileInfo>
{
protected:
    // A single pixel is enough for a valid decoration and needs no icon theme.
    QIcon _icon(const QModelIndex&) const override { return QPixmap(1, 1); }
};

BaseFileInfo info(const File& file, int type, qint64 size = 0, const QString& user = {}, qint64 time = 0)
{
    BaseFileInfo fileInfo(file, type);
    fileInfo.setSize(size);
    fileInfo.setUser(user);
    // The time doubles as the group, so one number feeds two sort columns.
    fileInfo.setGroup(QString::number(time));
    fileInfo.setLastModified(time);
    return fileInfo;
}

/// Has two navigators and a record that is neither folder nor document, which a careless order trips on.
const QList<BaseFileInfo> listing{info("/x/Abd", BaseFileInfo::DOCUMENT, 1, "a", 30),
                                  info("..", BaseFileInfo::NAVIGATOR),
                                  info("/y/zoo", BaseFileInfo::FOLDER, 4096, "a", 5),
                                  info("/y/abc", 0, 5'000'000'000, "b", 20),
                                  info("/z/ABa", BaseFileInfo::DOCUMENT, 1, "Z", 40),
                                  info("..", BaseFileInfo::NAVIGATOR | BaseFileInfo::FOLDER)};

QString column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts.join(u',');
}

QStringList row(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

} // namespace

class FileModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void filesSortBehindNavigatorAndFolders_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("files");
        // Case is ignored: aba, abc, abd. Comparing character codes would put Abd before abc.
        QTest::newRow("name") << 0 << Qt::AscendingOrder << "ABa,abc,Abd";
        QTest::newRow("name, descending") << 0 << Qt::DescendingOrder << "Abd,abc,ABa";
        // The directories /x, /y and /z would give Abd, abc, ABa, so the order shows that the name
        // decides.
        QTest::newRow("path goes by name") << 1 << Qt::AscendingOrder << "ABa,abc,Abd";
        // ABa and Abd are both of size 1, which leaves their order to the name.
        QTest::newRow("size, then name") << 2 << Qt::AscendingOrder << "ABa,Abd,abc";
        // The owners are b, a and Z. Case counts here, as Z comes last in descending order.
        QTest::newRow("owner") << 3 << Qt::DescendingOrder << "abc,Abd,ABa";
        QTest::newRow("group") << 4 << Qt::AscendingOrder << "abc,Abd,ABa";
        QTest::newRow("time") << 6 << Qt::DescendingOrder << "ABa,Abd,abc";
    }

    void filesSortBehindNavigatorAndFolders()
    {
        QFETCH(int, sortColumn);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, files);
        Model model;
        model.set(listing);
        model.sort(sortColumn, order);
        // Navigators and the folder stay in front even when the order is descending.
        QCOMPARE(column(model, 0), "..,..,zoo," + files);

        // Each record merged into the others, as the statuses of a directory come.
        Model merged;
        // Sorting the empty model sets the order that each later add() has to keep, and feeding
        // the listing backwards makes sure the result does not come from the order of arrival.
        merged.sort(sortColumn, order);
        for (const BaseFileInfo& record : listing | std::views::reverse)
            merged.add(record);
        QCOMPARE(column(merged, 0), column(model, 0));

        const FileInfoColumns::SortFTor less(sortColumn, order);
        for (const BaseFileInfo& first : listing) {
            // Pairs include each record with itself, where less has to be false. Sorting with an
            // order that holds both ways is undefined behaviour in the standard library.
            for (const BaseFileInfo& second : listing)
                QVERIFY(!(less(first, second) && less(second, first)));
        }
    }

    void fileCells()
    {
        Model model;
        // The navigator gets a size, an owner and a time on purpose: its row must still show
        // nothing but the name.
        model.set({info("..", BaseFileInfo::NAVIGATOR, 1, "a", 1),
                   info("/x/d", BaseFileInfo::FOLDER, 4096, "me"),
                   info("/x/f", BaseFileInfo::DOCUMENT | BaseFileInfo::LINK | BaseFileInfo::HIDDEN, 2048,
                        "me", -1)});
        QCOMPARE(row(model, 0).join(""), "..");
        // The size of a folder and a time of 0 are left blank.
        QCOMPARE(row(model, 1), QStringList({"d", "/x", "", "me", "0", "d---------", ""}));
        // A time of -1 reads "Unknown", unlike 0, and the link flag wins over the document flag in
        // the permissions.
        QCOMPARE(row(model, 2),
                 QStringList({"f", "/x", File::sizeString(2048), "me", "-1", "l---------", "Unknown"}));

        QVERIFY(model.index(1, 0).data(Qt::FontRole).isNull());
        // This record is both a link and hidden, while the folder above is neither and keeps the
        // default font.
        QVERIFY(model.index(2, 0).data(Qt::FontRole).value<QFont>().italic());
        // 179 is 70 percent of 255, rounded up from 178.5.
        QCOMPARE(model.index(2, 0).data(Qt::ForegroundRole).value<QColor>().alpha(), 179);

        QVERIFY(model.index(2, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(!model.index(2, 1).data(Qt::DecorationRole).isValid());
        model.setShowIcons(false);
        QVERIFY(!model.index(2, 0).data(Qt::DecorationRole).isValid());
    }

    void recordsWithOneNameAreNumberedInRowOrder()
    {
        FileRecordModel model;
        model.set({FileRecord("/a/x", TimeStamp(3)), FileRecord("/c/Y", TimeStamp(1)),
                   FileRecord("/b/x", TimeStamp(2)), FileRecord("", TimeStamp(4))});
        // A record without a path is called "untitled", and the second x gets a number.
        QCOMPARE(column(model, 0), "untitled,x,x (2),Y");

        model.sort(FileRecordModel::PathColumn, Qt::DescendingOrder);
        // Numbers follow the rows rather than the records: /b/x now comes first and is plain x,
        // while /a/x becomes "x (2)".
        QCOMPARE(column(model, 0), "Y,x,x (2),untitled");
        QCOMPARE(column(model, 1), "/c,/b,/a,");

        model.sort(FileRecordModel::TimeColumn, Qt::DescendingOrder);
        QCOMPARE(column(model, 1), ",/a,/b,/c");
    }

    void recordPropertiesBecomeColumns()
    {
        FileRecord lost("/lost");
        lost.setValid(false);
        FileRecordModel model;
        model.set({lost, FileRecord("/b")});
        QCOMPARE(model.columnCount(), 3);
        // An invalid record stays listed but can be neither selected nor used.
        QCOMPARE(model.flags(model.index(lost)), Qt::NoItemFlags);

        // A property unknown so far adds a column behind the three fixed ones, with its name as
        // the header.
        model.add(FileRecord("/a").addProperty("icon", "folder.png"));
        QCOMPARE(model.headerData(3, Qt::Horizontal), "icon");
        model.sort(model.findColumn("icon"));
        // Records without the property have an empty cell and sort first, by name among
        // themselves.
        QCOMPARE(column(model, 0), "b,lost,a");
        QCOMPARE(column(model, 3), ",,folder.png");
        QVERIFY(!model.index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
};

QTEST_MAIN(FileModelsTest)
#include "FileModelsTest.moc"

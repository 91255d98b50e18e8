/*
 * Checks what the browser's model hands over when rows are dragged, and how the icon provider
 * marks statuses. Both tests work on records made by hand, so the paths need not exist. Dragged
 * data is compared in several formats, and icons mostly as rendered pictures.
 */
#include "app/browser/FileIconProvider.h"
#include "app/browser/FileInfoModel.h"

#include <QMimeData>
#include <QTest>

class FileInfoModelTest : public QObject
{
    Q_OBJECT

private slots:
    void dragsEachFileOnceAndNeverTheNavigator()
    {
        FileInfoModel model;
        model.add({FileInfo("..", FileInfo::NAVIGATOR), FileInfo("/w/a #1?", FileInfo::DOCUMENT),
                   FileInfo("/w/b", FileInfo::DOCUMENT)});
        QVERIFY(!model.flags(model.index(0, 0)).testAnyFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled));
        QCOMPARE(model.mimeData({model.index(0, 0)}), nullptr);

        // The indexes are out of order, name row 2 twice through different columns, and include
        // the navigator. The result still has each file once, in the order of the rows.
        const std::unique_ptr<QMimeData> data(
            model.mimeData({model.index(2, 0), model.index(2, 2), model.index(0, 0), model.index(1, 0)}));
        // The plain text keeps the blank, "#" and "?" as they are; only the URI list below encodes
        // them.
        QCOMPARE(data->text(), "file:///w/a #1?\nfile:///w/b\n");
        QCOMPARE(data->urls().size(), 2);
        QCOMPARE(data->urls().first().toLocalFile(), "/w/a #1?");
        QVERIFY(data->hasText() && data->hasUrls());
        // What a drop target in another program is given.
        QCOMPARE(data->data("text/uri-list"), "file:///w/a%20%231%3F\r\nfile:///w/b\r\n");
        QCOMPARE(data->data("internal/file-info-list").count("<FileInfo "), 2);
    }

    void everyStatusHasAnEmblemOfItsOwn()
    {
        FileIconProvider provider;
        const auto picture = [&](const File& name, int type, int status) {
            return provider.icon(FileInfo(name, type, FileInfo::Status::fromInt(status)))
                .pixmap(32)
                .toImage();
        };

        QList<QImage> pictures{picture("a.c", FileInfo::DOCUMENT, FileInfo::MERGE | FileInfo::CONFLICT)};
        // Runs through 0, 1, 2, 4 and so on up to CONFLICT, one bit at a time; max() is what gets
        // the doubling past 0.
        for (int status = 0; status <= FileInfo::CONFLICT; status = std::max(2 * status, 1)) {
            const QImage image = picture("a.c", FileInfo::DOCUMENT, status);
            QVERIFY2(!pictures.contains(image), qPrintable(QString::number(status)));
            // Below the top 14 pixel rows the picture must be the same for every status, so the
            // emblem stays within the top.
            QCOMPARE(image.copy(0, 14, 32, 18), pictures.first().copy(0, 14, 32, 18));
            pictures << image;
        }

        QVERIFY(!pictures.contains(picture("a.c", FileInfo::DOCUMENT | FileInfo::LINK, 0)));
        QVERIFY(!pictures.contains(picture("a.c", FileInfo::DOCUMENT | FileInfo::HIDDEN, 0)));
        // A folder shows no status, even when its record carries one.
        QCOMPARE(picture("d", FileInfo::FOLDER, FileInfo::MERGE), picture("d", FileInfo::FOLDER, 0));
        // Equal keys mean that files of the same kind share one icon instead of having it built
        // for each.
        QCOMPARE(provider.icon(FileInfo("a.c", FileInfo::DOCUMENT)).cacheKey(),
                 provider.icon(FileInfo("b.c", FileInfo::DOCUMENT)).cacheKey());
    }
};

QTEST_MAIN(FileInfoModelTest)
#include "FileInfoModelTest.moc"

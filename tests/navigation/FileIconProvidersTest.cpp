/*
 * Looks up icons by folder and by file extension, and measures what the providers paint onto them.
 * initTestCase() first writes plain squares as icon files and adds their directory to the search
 * path. Painted results are compared pixel by pixel, while cache keys tell whether the very same
 * icon was returned.
 */
#include "files/BaseFileInfo.h"
#include "foundation/OptionStore.h"
#include "icons/IconEngine.h"
#include "navigation/BaseFileIconProvider.h"
#include "navigation/MimeTypeIconProvider.h"

#include <QDir>
#include <QTest>

namespace {

// Any pixel that differs from this colour counts as painted. Its saturation is close to 255, which
// the test of hidden icons relies on.
const QColor ground(1, 255, 3);

QIcon square(int edge)
{
    QPixmap pixmap(edge, edge);
    pixmap.fill(ground);
    return pixmap;
}

QImage picture(const QIcon& icon, int edge = 32)
{
    return icon.pixmap(edge).toImage();
}

} // namespace

class FileIconProvidersTest : public QObject
{
    Q_OBJECT

private slots:
    /// These icons come from the desktop's theme, which tests do without.
    void initTestCase()
    {
        for (const char* name : {"user-home.png", "text-x-csrc.png", "application-x-archive.png"})
            QVERIFY(picture(square(32)).save(QDir::home().filePath(name)));
        // Has to be set before a test asks for one of the files just written.
        OptionStore::get().add("PIXMAP_PATH", Option(QDir::homePath()));
    }

    void onlyStandardFoldersHaveAnIcon()
    {
        BaseFileIconProvider provider;
        const BaseFileInfo home(QDir::homePath(), BaseFileInfo::FOLDER);
        QVERIFY(provider.icon(BaseFileInfo("/usr", BaseFileInfo::FOLDER)).isNull());
        // The type passed along decides here, although the record itself is a folder.
        QVERIFY(provider.icon(home, BaseFileInfo::DOCUMENT).isNull());
        QVERIFY(!provider.icon(home).isNull());

        constexpr int link = BaseFileInfo::FOLDER | BaseFileInfo::LINK;
        const QIcon linked = provider.icon(home, link);
        QVERIFY(picture(linked) != picture(provider.icon(home)));
        // An icon composed anew would have a new key, so equal keys show that the linked icon is
        // kept and reused.
        QCOMPARE(provider.icon(home, link).cacheKey(), linked.cacheKey());
    }

    void linkEmblemKeepsToItsCorner_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("emblem");
        // The emblem is no fixed share of the icon: 10 of 16 pixels here, but a quarter of the
        // edge at 256.
        QTest::newRow("small") << 16 << 10;
        QTest::newRow("medium") << 48 << 16;
        QTest::newRow("largest") << 256 << 64;
    }

    void linkEmblemKeepsToItsCorner()
    {
        QFETCH(int, edge);
        QFETCH(int, emblem);
        // Asked for at its own size, so that no scaling blurs the pixels compared below.
        const QImage image = picture(BaseFileIconProvider::linked(square(edge)), edge);

        QRect painted;
        for (int y = 0; y < edge; ++y) {
            // Uniting with an empty QRect changes nothing, so painted grows into the bounding box
            // of the pixels that differ.
            for (int x = 0; x < edge; ++x)
                painted |= image.pixelColor(x, y) == ground ? QRect() : QRect(x, y, 1, 1);
        }
        // For edge 16 and emblem 10 this is the square from (6, 6) to (15, 15).
        QVERIFY(QRect(edge - emblem, edge - emblem, emblem, emblem).contains(painted));
        // Integer division gives 7 for an emblem of 10, so at least 8 columns have to be covered.
        QVERIFY(painted.width() > emblem * 3 / 4);
    }

    void hiddenKeepsTheColourAndFadedLosesIt()
    {
        const QColor hidden = picture(BaseFileIconProvider::hidden(square(32))).pixelColor(5, 5);
        const QColor faded = picture(BaseFileIconProvider::faded(square(32))).pixelColor(5, 5);
        // 153 is 60 percent of 255.
        QCOMPARE(hidden.alpha(), 153);
        QCOMPARE(faded.alpha(), 153);
        QVERIFY(hidden.saturation() > 200);
        QCOMPARE(faded.saturation(), 0);
    }

    void extensionsAreLookedUpAsWritten()
    {
        MimeTypeIconProvider provider;
        // All the files written above hold the same picture, so only the cache key can tell which
        // one was chosen.
        const auto keyOf = [](const char* name) { return IconEngine::get(name).cacheKey(); };
        QVERIFY(provider.icon("c").isNull());
        QVERIFY(!provider.icon("C").isNull());
        QCOMPARE(provider.icon("C").cacheKey(), keyOf("text-x-csrc.png"));
        QCOMPARE(provider.icon("zip").cacheKey(), keyOf("application-x-archive.png"));

        provider.insert("C", "folder.png");
        QCOMPARE(provider.icon("C").cacheKey(), keyOf("folder.png"));
    }
};

QTEST_MAIN(FileIconProvidersTest)
#include "FileIconProvidersTest.moc"

/*
 * Tests the lookup of icons and pixmaps in the compiled-in artwork, in the directories of
 * PIXMAP_PATH and in the icon theme. The engines, the option store and Qt's theme settings are
 * shared by the whole process, so the defaults are saved once and put back after each test. A
 * changed path takes effect when reload() is called. Files that tests draw go into one temporary
 * directory and stay there for later tests.
 */
#include "foundation/OptionStore.h"
#include "icons/CustomPixmap.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "icons/PixmapEngine.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

class IconEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_defaults = OptionStore::get();
        // The search path leaves out the system's themes, so icons of the desktop cannot slip into
        // the results.
        QIcon::setThemeSearchPaths({m_directory.filePath("themes")});
        QIcon::setThemeName("none");
    }

    void cleanup()
    {
        // Options and theme go back before the reloads, so that the engines refill from the
        // defaults.
        OptionStore::get() = m_defaults;
        QIcon::setThemeName("none");
        IconEngine::get().reload();
        PixmapEngine::get().reload();
    }

    void findsTheCompiledInArtwork_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QSize>>("sizes");

        QTest::newRow("two sizes") << QString(IconNames::reload) << QList<QSize>{{32, 32}, {48, 48}};
        QTest::newRow("three sizes") << QString(IconNames::find)
                                     << QList<QSize>{{32, 32}, {48, 48}, {128, 128}};
        QTest::newRow("Qt's logo") << QString(IconNames::aboutQt) << QList<QSize>{{64, 64}};
        QTest::newRow("absolute") << QString(IconNames::program) << QList<QSize>{{256, 256}};
        QTest::newRow("missing") << "no-such-icon.png" << QList<QSize>{};
        QTest::newRow("no name") << "" << QList<QSize>{};
    }

    void findsTheCompiledInArtwork()
    {
        QFETCH(QString, name);
        QTEST(IconEngine::sizes(IconEngine::get(name)), "sizes");
    }

    void noDrawingRendersBlank()
    {
        QDirIterator files(":/icons", QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(files.hasNext());
        while (files.hasNext()) {
            const QImage image(files.next());
            // Scaling to one pixel averages the drawing, so a blank image gives alpha 0. More than
            // 20 of 255 asks for roughly 8 percent coverage.
            QVERIFY2(
                image.scaled(1, 1, Qt::KeepAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0).alpha() >
                    20,
                qPrintable(files.filePath()));
        }
    }

    void takesEachSizeFromTheFirstDirectoryAndFollowsThePath()
    {
        const QString small = _draw("my icons/deep/own.png", 16, Qt::red);
        _draw("more/own.png", 16, Qt::green);
        const QString large = _draw("large/own.png", 48, Qt::blue);
        QVERIFY(IconEngine::get("own.png").isNull());
        QVERIFY(PixmapEngine::get("own.png").isNull());
        // Drawing files outside the path changes nothing for the engine, so reload() has to answer
        // false.
        QVERIFY(!IconEngine::get().reload());

        for (const char* directory : {"my icons", "more", "missing", "large"})
            OptionStore::get().add("PIXMAP_PATH", Option().set(m_directory.filePath(directory)));
        QVERIFY(IconEngine::get("own.png").isNull());

        QVERIFY(IconEngine::get().reload());
        // The first directory gives size 16 from its subdirectory, so the green file of the same
        // size is passed over. The last one adds size 48, and the missing one is skipped.
        QCOMPARE(IconEngine::cache().value("own.png").files(), (QStringList{small, large}));
        QVERIFY(PixmapEngine::get().reload());
        QCOMPARE(PixmapEngine::get("own.png").toImage().pixelColor(0, 0), Qt::red);

        _draw("my icons/deep/own.png", 20, Qt::red);
        // The cached pixmap still has the old 16 pixels, while passing false reads the file anew.
        QCOMPARE(PixmapEngine::get("own.png").width(), 16);
        QCOMPARE(PixmapEngine::get("own.png", false).width(), 20);
    }

    void prefersTheThemeUnlessToldOtherwise()
    {
        _draw("themes/plain/22/folder.png", 22, Qt::red);
        QFile index(m_directory.filePath("themes/plain/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=plain\nDirectories=22\n[22]\nSize=22\n");
        index.close();
        // The index is complete and closed before the theme is chosen, so Qt finds the 22 pixel
        // directory when it loads the theme.
        QIcon::setThemeName("plain");

        const QIcon themed = IconEngine::get(IconNames::folder, IconEngine::UseTheme);
        QCOMPARE(IconEngine::cache().value(IconNames::folder).files(), QStringList{"from theme"});
        QCOMPARE(IconEngine::copy(themed).pixmap(22).toImage().pixelColor(0, 0), Qt::red);

        const QIcon own = IconEngine::get(IconNames::folder, IconEngine::UsePixmapPath);
        QCOMPARE(IconEngine::sizes(IconEngine::copy(own)), (QList<QSize>{{32, 32}, {48, 48}, {128, 128}}));
    }

    void copyKeepsWhatEachModeAndStateShows()
    {
        QIcon icon(_draw("off.png", 16, Qt::red));
        icon.addFile(_draw("on.png", 16, Qt::blue), {}, QIcon::Normal, QIcon::On);
        icon.addFile(_draw("disabled.png", 16, Qt::green), {}, QIcon::Disabled);

        // A copy made from the default look alone would show red for the state On, and no green
        // when disabled.
        const QIcon copy = IconEngine::copy(icon);
        QCOMPARE(copy.pixmap(16, QIcon::Normal, QIcon::On).toImage().pixelColor(0, 0), Qt::blue);
        QCOMPARE(copy.pixmap(16, QIcon::Disabled).toImage().pixelColor(0, 0), Qt::green);
    }

    void scalableIconCanBeChanged()
    {
        QFile drawing(m_directory.filePath("scalable.svg"));
        QVERIFY(drawing.open(QIODevice::WriteOnly));
        drawing.write("<svg viewBox='0 0 8 8'><rect width='8' height='8' fill='red'/></svg>");
        drawing.close();

        const QIcon grey = IconEngine::transformed(
            QIcon(drawing.fileName()), [](const CustomPixmap& pixmap) { return pixmap.desaturate(); });
        // The drawing is 8 units wide, so a grey pixel at 47 shows that the change applies at the
        // size asked for and not to a small pixmap.
        QCOMPARE(grey.pixmap(48).toImage().pixelColor(47, 47), QColor(87, 87, 87));
    }

    void pixmapIsFoundInItsFirstSize() { QCOMPARE(CustomPixmap().find(IconNames::folder).width(), 32); }

private:
    // Overwrites an existing file and creates missing directories, since save() does not. An empty
    // result means that saving failed.
    QString _draw(const QString& name, int edge, const QColor& color) const
    {
        const QString file = m_directory.filePath(name);
        QDir().mkpath(QFileInfo(file).path());
        QPixmap pixmap(edge, edge);
        pixmap.fill(color);
        return pixmap.save(file) ? file : QString();
    }

    QTemporaryDir m_directory;
    Options m_defaults;
};

QTEST_MAIN(IconEngineTest)
#include "IconEngineTest.moc"

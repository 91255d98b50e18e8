/*
 * Shows file tool tips for an item under the real pointer and checks their rows, their timing and
 * their place on the screen. Scene prepares what a tip needs before it appears: tips switched on,
 * a file, the rectangle of an item and the pointer inside it. Tests then take away one condition
 * or change one setting at a time.
 */
#include "Gestures.h"
#include "foundation/TimeStamp.h"
#include "navigation/places/PlacesToolTipWidget.h"
#include "navigation/tips/BaseFileInfoToolTipWidget.h"
#include "support/TestApplication.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

using Gestures::patience;

namespace {

// A delay far longer than a test runs, so a tip that appears despite it did not wait.
constexpr int never = 1'000'000;

BaseFileInfo record(int type)
{
    BaseFileInfo fileInfo("/src/<b>a&b", type);
    fileInfo.setSize(2048);
    fileInfo.setUser("me");
    fileInfo.setPermissions(QFile::ReadOther);
    return fileInfo;
}

/// An enabled tip, for an item under the pointer.
struct Scene
{
    explicit Scene(const QRect& item = {500, 500, 100, 20})
    {
        application.configure("SHOW_TOOLTIPS", true);
        tip.setFileInfo(record(BaseFileInfo::DOCUMENT));
        tip.setIndexRect(item);
        // A tip refuses to show while the pointer is away from its item, as
        // staysAwayWhenNotWanted() checks.
        QCursor::setPos(item.center());
    }

    // Members are destroyed in reverse order, so the tip goes before the list whose address it
    // holds, and application outlasts both.
    TestApplication application;
    QWidget list;
    BaseFileInfoToolTipWidget tip{&list};
};

} // namespace

class FileToolTipTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("rows");
        const QString size = File::sizeString(2048);
        QTest::newRow("document") << int(BaseFileInfo::DOCUMENT) << 3 << "Type: Document Size: " + size;
        // The record has a size of 2048 here too, but folders and links show none.
        QTest::newRow("folder") << int(BaseFileInfo::FOLDER) << 3 << "Type: Folder";
        QTest::newRow("link") << (BaseFileInfo::DOCUMENT | BaseFileInfo::LINK) << 3 << "Type: Symbolic Link";
        // In binary the mask is 11110. Bit 0 is set in 3 but not here, and the size disappears
        // with it.
        QTest::newRow("other details")
            << int(BaseFileInfo::DOCUMENT) << 0x1e << "Type: Document Owner: me Permissions: -------r--";
    }

    void rows()
    {
        QFETCH(int, type);
        QFETCH(int, mask);
        QFETCH(QString, rows);
        Scene scene;
        scene.tip.setFileInfo(record(type));
        // Set after the file, so the new mask has to reach a tip that is already filled.
        scene.application.configure("TOOLTIPS_MASK", mask);
        QCOMPARE(Gestures::labelTexts(scene.tip).join(u' '), "<b>a&b " + rows);

        scene.tip.setFileInfo(BaseFileInfo());
        QVERIFY(Gestures::labelTexts(scene.tip).isEmpty());
    }

    void iconReturnsAfterAnEntryWithoutOne()
    {
        QPixmap pixmap(128, 128);
        pixmap.fill(Qt::red);
        BaseFileInfo place("/src");
        place.setLastModified(86400);
        PlacesToolTipWidget tip(nullptr);
        const QLabel* icon = tip.findChild<QLabel*>();

        tip.setFileInfo("Sources", place);
        QVERIFY(icon->isHidden());
        tip.setFileInfo("Sources", place, pixmap);
        QVERIFY(!icon->isHidden());
        // The pixmap of 128 pixels is scaled down to 96.
        QCOMPARE(icon->pixmap().size(), QSize(96, 96));
        QCOMPARE(Gestures::labelTexts(tip),
                 QStringList({"Sources", "Path:", "/src", "Modified:", TimeStamp(86400).toString()}));
    }

    void waitsOnceThenFollowsAtOnce()
    {
        Scene scene;
        scene.tip.showDelayed(never);
        QVERIFY(!scene.tip.isVisible());
        // The new delay replaces the pending one. Even a delay of 0 may need the event loop, hence
        // the waiting check.
        scene.tip.showDelayed(0);
        QTRY_VERIFY_WITH_TIMEOUT(scene.tip.isVisible(), patience);

        QEvent leave(QEvent::Leave);
        // Delivered before the call returns, so the tip has to be gone on the next line.
        QApplication::sendEvent(&scene.list, &leave);
        QVERIFY(!scene.tip.isVisible());
        // The wait has been served once, so moving on to another item shows the tip at once,
        // whatever the delay.
        scene.tip.showDelayed(never);
        QVERIFY(scene.tip.isVisible());

        QTest::mousePress(&scene.tip, Qt::LeftButton);
        QVERIFY(!scene.tip.isVisible());
    }

    void staysAwayWhenNotWanted()
    {
        Scene scene;
        scene.tip.show();
        QVERIFY(scene.tip.isVisible());
        scene.application.configure("SHOW_TOOLTIPS", false);
        // The tip is still visible from show(), so this call has to hide it and not merely skip
        // showing it.
        scene.tip.showDelayed(0);
        QVERIFY(!scene.tip.isVisible());

        scene.application.configure("SHOW_TOOLTIPS", true);
        QCursor::setPos(10, 10);
        scene.tip.show();
        QVERIFY(!scene.tip.isVisible());
    }

    void staysBesideTheItemAndOnTheScreen()
    {
        const QRect item(500, 500, 100, 20);
        Scene scene(item);
        scene.tip.show();
        const QSize size = scene.tip.sizeHint();
        const QRect screen = scene.tip.screen()->geometry();
        const auto placeFor = [&](const QRect& rect) {
            // A visible tip moves as soon as it gets a new rectangle, so its position can be read
            // straight away.
            scene.tip.setIndexRect(rect);
            return scene.tip.pos();
        };

        // Centred below the item: bottom() is 500 + 20 - 1 = 519, and a gap of 5 gives 524.
        QCOMPARE(placeFor(item), QPoint(500 + (100 - size.width()) / 2, 524));
        // Centring would give a negative x, so the tip stops at the edge of the screen.
        QCOMPARE(placeFor({0, 0, 10, 10}), QPoint(0, 14));
        // There is no room below, so the tip goes above: the top of the item is bottom - 10, less
        // the gap of 5 and its own height.
        QCOMPARE(placeFor({screen.right() - 10, screen.bottom() - 10, 10, 10}),
                 QPoint(screen.right() - size.width(), screen.bottom() - 15 - size.height()));

        scene.tip.setFollowMouse(true);
        // The pointer still rests on the centre of the item, where Scene put it.
        QCOMPARE(placeFor(item), QPoint(item.center().x(), 524));
        scene.tip.setPosition(BaseToolTipWidget::LEFT);
        QCOMPARE(placeFor(item), QPoint(495 - size.width(), item.center().y()));
        // The left side has no room, so the tip changes to the right: 9 + 5 = 14.
        QCOMPARE(placeFor({0, 500, 10, 10}).x(), 14);
    }
};

QTEST_MAIN(FileToolTipTest)
#include "FileToolTipTest.moc"

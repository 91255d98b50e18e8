/*
 * Tests rotation, merging and recolouring by reading single pixels back from small plain pixmaps.
 * filled() makes the pixmaps and colorAt() reads them. Both count in logical coordinates, so one
 * set of expected positions serves pixel ratios 1 and 2.
 */
#include "icons/CustomPixmap.h"

#include <QTest>

namespace {

/// Opaque, so that it has no alpha channel of its own.
CustomPixmap filled(QSize size, const QColor& color, qreal ratio = 1)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(color);
    return pixmap;
}

QColor colorAt(const QPixmap& pixmap, QPoint point)
{
    return pixmap.toImage().pixelColor(point * pixmap.devicePixelRatio());
}

} // namespace

class CustomPixmapTest : public QObject
{
    Q_OBJECT

private slots:
    void aQuarterTurnKeepsAllOfAnOblongPixmap()
    {
        const CustomPixmap marked = filled({30, 10}, Qt::blue).merge(filled({2, 2}, Qt::red));

        const CustomPixmap right = marked.rotate(CustomPixmap::CLOCKWISE);
        QCOMPARE(right.size(), QSize(10, 30));
        // The red mark starts in the top left corner, so a clockwise turn takes it to the top
        // right, where x is 10 - 1 = 9.
        QCOMPARE(colorAt(right, {9, 0}), Qt::red);
        QCOMPARE(colorAt(right, {0, 29}), Qt::blue);
        QCOMPARE(right.rotate(CustomPixmap::COUNTERCLOCKWISE).toImage(), marked.toImage());
    }

    void mergesFlushWithTheCorner_data()
    {
        QTest::addColumn<CustomPixmap::Corner>("corner");
        QTest::addColumn<QPoint>("marked");

        QTest::newRow("top left") << CustomPixmap::TOP_LEFT << QPoint(0, 0);
        QTest::newRow("top right") << CustomPixmap::TOP_RIGHT << QPoint(20, 0);
        QTest::newRow("bottom left") << CustomPixmap::BOTTOM_LEFT << QPoint(0, 10);
        QTest::newRow("bottom right") << CustomPixmap::BOTTOM_RIGHT << QPoint(20, 10);
        QTest::newRow("centre") << CustomPixmap::CENTER << QPoint(10, 5);
    }

    void mergesFlushWithTheCorner()
    {
        QFETCH(CustomPixmap::Corner, corner);
        QFETCH(QPoint, marked);

        // The free space is 21 - 1 = 20 by 11 - 1 = 10, which puts the centre at (10, 5). At ratio
        // 2, point (20, 10) is read from device pixel (40, 20).
        for (const qreal ratio : {1, 2})
            QCOMPARE(
                colorAt(filled({21, 11}, Qt::blue, ratio).merge(filled({1, 1}, Qt::red), corner), marked),
                Qt::red);
    }

    void recolours()
    {
        const CustomPixmap red = filled({4, 4}, Qt::red);

        QCOMPARE(colorAt(red.transparent(0.6), {}), QColor(255, 0, 0, 153));
        QCOMPARE(colorAt(red.desaturate(), {}), QColor(87, 87, 87));
        QCOMPARE(colorAt(red.transparent(0.6).desaturate(), {}).alpha(), 153);
        QCOMPARE(colorAt(red.highlighted(0), {}), Qt::red);
        // Red moves a fifth of the way to white: 0.2 * 255 = 51.
        QCOMPARE(colorAt(red.active(), {}), QColor(255, 51, 51));
        // An amount above 1 stops at white, and the alpha of 0.6 * 255 = 153 is kept.
        QCOMPARE(colorAt(red.transparent(0.6).highlighted(2), {}), QColor(255, 255, 255, 153));
        // A null pixmap stays null through the whole chain, even when something is merged onto it.
        QVERIFY(CustomPixmap().transparent(0.5).desaturate().active().merge(red).isNull());
    }
};

QTEST_MAIN(CustomPixmapTest)
#include "CustomPixmapTest.moc"

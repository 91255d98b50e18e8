/*
 * Renders icons and their SVG drawings into images of one pixel format, so that difference() can
 * compare them channel by channel. The names from drawnNames() end in .png, and drawn() turns them
 * back into .svg to find the file.
 */
#include "support/gui/Renderings.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace {

const QDir drawings(QT_TESTCASE_SOURCEDIR "/../resources/icons");

QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage Renderings::painted(const QIcon& icon, int edge, qreal density)
{
    // An edge of 16 at density 1.5 gives 24 by 24 pixels, while the painter below still counts in
    // 16.
    QPixmap canvas(QSize(edge, edge) * density);
    canvas.setDevicePixelRatio(density);
    // A new pixmap has undefined contents.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, 0, 0, edge, edge);
    painter.end();
    return comparable(canvas.toImage());
}

QImage Renderings::drawn(const QString& name, int pixels)
{
    const QIcon drawing(drawings.filePath(QString(name).replace(".png", ".svg")));
    return comparable(drawing.pixmap(QSize(pixels, pixels), 1).toImage());
}

QStringList Renderings::drawnNames()
{
    QStringList names = drawings.entryList({"*.svg"});
    for (QString& name : names)
        name.replace(".svg", ".png");
    return names;
}

double Renderings::difference(const QImage& first, const QImage& second)
{
    qint64 sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    // Both pictures need the same size, and not an empty one, as the area divides. One of four
    // pixels going from opaque white to black gives 765 / 16, about 47.8.
    return double(sum) / (4.0 * first.width() * first.height());
}

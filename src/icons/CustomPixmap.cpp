#include "icons/CustomPixmap.h"

#include "foundation/DebugOutput.h"
#include "icons/PixmapEngine.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace {

constexpr qreal activeHighlight = 0.2;

/// An opaque pixmap has no alpha channel for an effect to work on, so each starts from this copy.
QImage withAlpha(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage washed(const QPixmap& pixmap, QColor color, qreal opacity, QPainter::CompositionMode mode)
{
    QImage image = withAlpha(pixmap);
    if (image.isNull())
        return image;

    color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    QPainter painter(&image);
    painter.setCompositionMode(mode);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

/// @p room is how much larger the pixmap is than what is placed on it.
QPoint position(CustomPixmap::Corner corner, QSize room)
{
    switch (corner) {
    case CustomPixmap::TOP_RIGHT:
        return {room.width(), 0};
    case CustomPixmap::BOTTOM_LEFT:
        return {0, room.height()};
    case CustomPixmap::BOTTOM_RIGHT:
        return {room.width(), room.height()};
    case CustomPixmap::CENTER:
        return {room.width() / 2, room.height() / 2};
    case CustomPixmap::TOP_LEFT:
        break;
    }
    return {};
}

} // namespace

CustomPixmap::CustomPixmap(const QPixmap& pixmap) : QPixmap(pixmap), Counter("CustomPixmap") {}

CustomPixmap::CustomPixmap(const QImage& image) : CustomPixmap(QPixmap::fromImage(image)) {}

CustomPixmap::CustomPixmap(const QString& file) : CustomPixmap(QPixmap(file))
{
    DebugOutput::write("CustomPixmap::CustomPixmap.\n");
}

CustomPixmap::CustomPixmap(const QSize& size, Flags flags) : CustomPixmap(QPixmap(size))
{
    if (flags.testFlag(TRANSPARENT))
        fill(Qt::transparent);
}

CustomPixmap CustomPixmap::find(const QString& name)
{
    DebugOutput::write("CustomPixmap::find.\n");
    return *this = PixmapEngine::get(name);
}

CustomPixmap CustomPixmap::rotate(Rotation rotation) const
{
    if (rotation == NONE || isNull())
        return *this;
    return transformed(QTransform().rotate(rotation == COUNTERCLOCKWISE ? -90 : 90));
}

CustomPixmap CustomPixmap::transparent(qreal alpha) const
{
    return CustomPixmap(washed(*this, Qt::black, alpha, QPainter::CompositionMode_DestinationIn));
}

CustomPixmap CustomPixmap::desaturate() const
{
    QImage image = withAlpha(*this);
    for (int row = 0; row < image.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(row)), image.width())) {
            const int grey = qGray(pixel);
            pixel = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
    return CustomPixmap(image);
}

CustomPixmap CustomPixmap::merge(const QPixmap& other, Corner corner) const
{
    if (isNull())
        return *this;

    QImage image = withAlpha(*this);
    QPainter painter(&image);
    painter.drawPixmap(position(corner, (deviceIndependentSize() - other.deviceIndependentSize()).toSize()),
                       other);
    painter.end();
    return CustomPixmap(image);
}

CustomPixmap CustomPixmap::highlighted(qreal opacity) const
{
    DebugOutput::write("CustomPixmap::highlighted.\n");
    if (opacity <= 0)
        return *this;

    const CustomPixmap silhouette(washed(*this, Qt::white, opacity, QPainter::CompositionMode_SourceIn));
    return opacity >= 1 ? silhouette : merge(silhouette);
}

CustomPixmap CustomPixmap::active() const
{
    return highlighted(activeHighlight);
}

#pragma once

#include "foundation/Counter.h"

#include <QPixmap>

/// A pixmap with the effects that icons and previews need. Every effect returns a new pixmap with the
/// same pixel ratio, and makes a null pixmap of a null pixmap.
class CustomPixmap : public QPixmap, private Counter
{
public:
    enum Flag
    {
        TRANSPARENT = 1
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    enum Corner
    {
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        CENTER
    };

    enum Rotation
    {
        NONE,
        CLOCKWISE,
        COUNTERCLOCKWISE
    };

    CustomPixmap(const QPixmap& pixmap = {});
    explicit CustomPixmap(const QImage& image);
    explicit CustomPixmap(const QString& file);

    /// Without TRANSPARENT the contents are undefined.
    explicit CustomPixmap(const QSize& size, Flags flags = {});

    /// Becomes the PixmapEngine's pixmap called @p name, and returns a copy.
    CustomPixmap find(const QString& name);

    [[nodiscard]] CustomPixmap rotate(Rotation rotation) const;

    /// Multiplies the opacity of every pixel by @p alpha.
    [[nodiscard]] CustomPixmap transparent(qreal alpha) const;

    [[nodiscard]] CustomPixmap desaturate() const;

    /// Paints @p other over this pixmap, flush with @p corner.
    [[nodiscard]] CustomPixmap merge(const QPixmap& other, Corner corner = TOP_LEFT) const;

    /// Lightens with white: 0 changes nothing, 1 gives a white silhouette.
    [[nodiscard]] CustomPixmap highlighted(qreal opacity) const;

    /// The look under the pointer.
    [[nodiscard]] CustomPixmap active() const;
};

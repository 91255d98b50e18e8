#pragma once

#include <QIcon>
#include <QImage>

/// Pictures of the program's artwork as the screen shows them, and the drawings that they were made from.
namespace Renderings {

/// Returns @p icon as a view or a tool button paints it in a square of @p edge logical pixels, on a screen
/// with @p density pixels to each of them.
[[nodiscard]] QImage painted(const QIcon& icon, int edge, qreal density);

/// Returns the drawing of the icon called @p name, rendered in a square of @p pixels.
[[nodiscard]] QImage drawn(const QString& name, int pixels);

/// Returns the names of every icon that is drawn.
[[nodiscard]] QStringList drawnNames();

/// Returns how far apart two pictures of one size are: the mean difference of their channels, 0 to 255.
[[nodiscard]] double difference(const QImage& first, const QImage& second);

} // namespace Renderings

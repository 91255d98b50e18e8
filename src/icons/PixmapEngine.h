#pragma once

#include "foundation/Counter.h"
#include "icons/PixmapPath.h"

#include <QHash>
#include <QPixmap>

/// Turns a file name into one pixmap: an absolute file, or the first that PIXMAP_PATH offers.
/// For the GUI thread only.
class PixmapEngine : private Counter
{
public:
    [[nodiscard]] static PixmapEngine& get();

    /// Returns the pixmap called @p name, or a null pixmap. Either answer is remembered.
    [[nodiscard]] static QPixmap get(const QString& name, bool fromCache = true);

    /// Looks every known pixmap up again if PIXMAP_PATH has changed. Returns whether it has.
    bool reload();

private:
    PixmapEngine();

    QPixmap _get(const QString& name, bool fromCache);
    QPixmap _search(const QString& name);

    PixmapPath m_pixmapPath;
    QHash<QString, QPixmap> m_cache;
};

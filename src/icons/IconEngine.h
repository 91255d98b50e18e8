#pragma once

#include "foundation/Counter.h"
#include "icons/IconCache.h"
#include "icons/PixmapPath.h"

#include <QIcon>
#include <QList>

#include <functional>

/// Turns a file name into an icon: from the cache, as an absolute file, from the desktop's theme, or
/// from the directories of PIXMAP_PATH, with one pixmap for each size found. For the GUI thread only.
class IconEngine : public Base::IconLookup, private Counter
{
public:
    using Change = std::function<QPixmap(const QPixmap&)>;

    [[nodiscard]] static IconEngine& get();

    /// Returns the icon called @p name, or a null icon. Either answer is remembered.
    [[nodiscard]] static QIcon get(const QString& name, Options options = DefaultOptions);

    [[nodiscard]] static const Base::IconCache& cache();

    /// Looks every known icon up again if PIXMAP_PATH has changed. Returns whether it has.
    bool reload();

    /// Returns an icon with the pixmaps of @p icon in every size, mode and state, each after @p change.
    [[nodiscard]] static QIcon copy(const QIcon& icon, const Change& change = std::identity());

    /// Returns an icon made of what @p change makes of each size of @p icon, in the normal mode.
    /// The pixmaps that it is given have a pixel ratio of 1, whatever the screen's.
    [[nodiscard]] static QIcon transformed(const QIcon& icon, const Change& change);

    /// Returns the sizes of @p icon. A scalable icon names none itself, and gets the usual ones.
    [[nodiscard]] static QList<QSize> sizes(const QIcon& icon);

private:
    IconEngine();

    Base::IconCacheItem _get(const QString& name, Options options);
    Base::IconCacheItem _search(const QString& name, Options options);
    /// Reads the picture @p file, and the one of twice its pixels beside it where the screen needs it.
    Base::IconCacheItem _searchFile(const QString& file);
    /// Takes one pixmap of each size from the path, and with each the one of twice its pixels where the
    /// screen needs it.
    Base::IconCacheItem _searchPixmapPath(const QString& name);

    PixmapPath m_pixmapPath;
    Base::IconCache m_cache;
};

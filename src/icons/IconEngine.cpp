#include "icons/IconEngine.h"

#include "foundation/DebugOutput.h"
#include "foundation/File.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

constexpr qreal unscaled = 1.0;

Base::IconCacheItem itemFrom(const QIcon& icon, const QString& source)
{
    Base::IconCacheItem item(icon);
    item.addFile(source);
    return item;
}

/// Returns the name of the rendering of twice the pixels that may lie beside @p file, if the screen has use
/// for it: on a dense screen an icon drawn at the size of its rendering needs more pixels.
QString doubled(const QString& file)
{
    if (qApp->devicePixelRatio() <= 1)
        return {};
    const QFileInfo info(file);
    return info.path() + '/' + info.completeBaseName() + "@2x." + info.suffix();
}

/// Adds the picture @p file to @p item unless it is missing or of a size @p taken already. Returns whether
/// it was added.
bool take(Base::IconCacheItem& item, const QString& file, QList<QSize>& taken)
{
    if (file.isEmpty())
        return false;
    QPixmap pixmap(file);
    if (pixmap.isNull() || taken.contains(pixmap.size()))
        return false;

    // An icon knows its pixmaps by their pixels. Marked as twice as dense, as its name says, a rendering
    // would stand in for the one of half its pixels, and be scaled down where that one is exact.
    pixmap.setDevicePixelRatio(1);

    item.addPixmap(pixmap);
    item.addFile(file);
    taken.append(pixmap.size());
    return true;
}

} // namespace

IconEngine::IconEngine() : Counter("IconEngine")
{
    DebugOutput::write("IconEngine::IconEngine.\n");

    // Pixmaps must not outlive the application, and this object does.
    qAddPostRoutine([] { get().m_cache.clear(); });
}

IconEngine& IconEngine::get()
{
    static IconEngine engine;
    return engine;
}

QIcon IconEngine::get(const QString& name, Options options)
{
    return get()._get(name, options);
}

const Base::IconCache& IconEngine::cache()
{
    return get().m_cache;
}

bool IconEngine::reload()
{
    DebugOutput::write("IconEngine::reload.\n");
    if (!m_pixmapPath.update())
        return false;

    for (const QString& name : m_cache.keys())
        _get(name, m_cache.value(name).options().setFlag(UseCache, false));
    return true;
}

QIcon IconEngine::copy(const QIcon& icon, const Change& change)
{
    QIcon result;
    for (const QSize& size : sizes(icon)) {
        for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const auto state : {QIcon::Off, QIcon::On})
                result.addPixmap(change(icon.pixmap(size, unscaled, mode, state)), mode, state);
        }
    }
    return result;
}

QIcon IconEngine::transformed(const QIcon& icon, const Change& change)
{
    QIcon result;
    for (const QSize& size : sizes(icon)) {
        // A theme's icon may answer with the screen's ratio whatever it is asked for.
        QPixmap pixmap = icon.pixmap(size, unscaled);
        pixmap.setDevicePixelRatio(unscaled);
        result.addPixmap(change(pixmap));
    }
    return result;
}

QList<QSize> IconEngine::sizes(const QIcon& icon)
{
    const QList<QSize> named = icon.availableSizes();
    if (icon.isNull() || !named.isEmpty())
        return named;
    return {{16, 16}, {22, 22}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
}

Base::IconCacheItem IconEngine::_get(const QString& name, Options options)
{
    if (const auto known = m_cache.constFind(name); options.testFlag(UseCache) && known != m_cache.cend())
        return *known;

    DebugOutput::trace(1, "IconEngine::_get - file: ", name);
    Base::IconCacheItem item = _search(name, options);
    item.setOptions(options);
    m_cache.insert(name, item);
    return item;
}

Base::IconCacheItem IconEngine::_search(const QString& name, Options options)
{
    if (name.isEmpty())
        return itemFrom({}, name);
    if (QDir::isAbsolutePath(name))
        return _searchFile(name);

    const QString themeName = File(name).truncatedName();
    if (options.testFlag(UseTheme) && QIcon::hasThemeIcon(themeName))
        return itemFrom(QIcon::fromTheme(themeName), QStringLiteral("from theme"));

    return _searchPixmapPath(name);
}

Base::IconCacheItem IconEngine::_searchFile(const QString& file)
{
    Base::IconCacheItem item;
    QList<QSize> taken;
    if (take(item, file, taken))
        take(item, doubled(file), taken);
    else
        item.addFile(file);
    return item;
}

Base::IconCacheItem IconEngine::_searchPixmapPath(const QString& name)
{
    Base::IconCacheItem item;
    QList<QSize> taken;
    for (const QString& file : m_pixmapPath.candidates(name)) {
        if (take(item, file, taken))
            take(item, doubled(file), taken);
    }
    return item;
}

/*
 * Serves pixmaps from one shared cache, and searches for a name only when it is new or the caller
 * passes the cache by. A reload repeats the search for every cached name, but only after the path
 * has changed.
 */
#include "icons/PixmapEngine.h"

#include "foundation/DebugOutput.h"

#include <QCoreApplication>
#include <QDir>

PixmapEngine::PixmapEngine() : Counter("PixmapEngine")
{
    DebugOutput::write("PixmapEngine::PixmapEngine.\n");

    // Pixmaps must not outlive the application, and this object does.
    qAddPostRoutine([] { get().m_cache.clear(); });
}

PixmapEngine& PixmapEngine::get()
{
    static PixmapEngine engine;
    return engine;
}

QPixmap PixmapEngine::get(const QString& name, bool fromCache)
{
    return get()._get(name, fromCache);
}

bool PixmapEngine::reload()
{
    DebugOutput::write("PixmapEngine::reload.\n");
    if (!m_pixmapPath.update())
        return false;

    // keys() returns a list of its own, so _get() may insert into the cache during the loop.
    for (const QString& name : m_cache.keys())
        _get(name, false);
    return true;
}

QPixmap PixmapEngine::_get(const QString& name, bool fromCache)
{
    DebugOutput::write("PixmapEngine::_get (file).\n");
    // Asks for the key and not for a usable pixmap, so a failed search is not repeated.
    if (!fromCache || !m_cache.contains(name))
        m_cache.insert(name, _search(name));
    return m_cache.value(name);
}

QPixmap PixmapEngine::_search(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return {name};

    // A candidate may fail to load, and then the next one gets its turn.
    for (const QString& file : m_pixmapPath.candidates(name)) {
        if (QPixmap pixmap(file); !pixmap.isNull())
            return pixmap;
    }
    return {};
}

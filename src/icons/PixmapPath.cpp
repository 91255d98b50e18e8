/*
 * Reads the directories of an option, and turns a name into the files to try in them.
 */
#include "icons/PixmapPath.h"

#include "foundation/File.h"
#include "foundation/OptionStore.h"

#include <utility>

bool PixmapPath::update()
{
    QStringList directories;
    for (const Option& option : OptionStore::get().specialOptions("PIXMAP_PATH"))
        directories.append(option.text());
    // The new list is copied in, not moved, so it can still be compared with the old one.
    return std::exchange(m_directories, directories) != directories;
}

QStringList PixmapPath::candidates(const QString& name)
{
    // While the option names no directory, each call reads it again.
    if (m_directories.isEmpty())
        update();

    QStringList files;
    for (const QString& directory : std::as_const(m_directories)) {
        if (directory.isEmpty())
            continue;

        // A leading ':' marks Qt resources, where the name is joined to the directory without a
        // search.
        const bool compiledIn = directory.startsWith(':');
        const File file = compiledIn ? File(name).addPath(directory) : File(directory).find(name);
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

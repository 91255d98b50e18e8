/*
 * Composes icons in layers and remembers the results. A request first goes to the base class,
 * whose icon wins if it has one; otherwise the extension and the type bits, which include the cvs
 * status, form the key of a cached icon. On a miss, the plain icon gets its emblem, then the marks
 * for links and hidden files.
 */
#include "app/browser/FileIconProvider.h"

#include "cvs/FileInfo.h"
#include "icons/CustomPixmap.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

namespace {

constexpr qreal emblemScale = 0.4;

/// Returns nothing for a combination of statuses.
QString emblemName(int status)
{
    // The lookup is by the exact value, so two status bits set together match no entry and the
    // icon stays without an emblem.
    static const QHash<int, QString> names{
        {FileInfo::UNKNOWN, IconNames::unknown},
        {FileInfo::UP_TO_DATE, IconNames::upToDate},
        {FileInfo::LOCALLY_MODIFIED, IconNames::locallyModified},
        {FileInfo::LOCALLY_ADDED, IconNames::locallyAdded},
        {FileInfo::LOCALLY_REMOVED, IconNames::locallyRemoved},
        {FileInfo::REMOTELY_MODIFIED, IconNames::remotelyModified},
        {FileInfo::REMOTELY_ADDED, IconNames::remotelyAdded},
        {FileInfo::REMOTELY_REMOVED, IconNames::remotelyRemoved},
        {FileInfo::MERGE, IconNames::merge},
        {FileInfo::CONFLICT, IconNames::conflict},
    };
    return names.value(status);
}

QIcon withEmblem(const QIcon& icon, const QString& name)
{
    // An icon of 48 by 48 pixels gets an emblem of 19 by 19, as 19.2 is rounded. The ratio of 1.0
    // makes the requested size count in real pixels, whatever the screen.
    const QIcon emblem = IconEngine::get(name);
    return IconEngine::transformed(icon, [&](const CustomPixmap& pixmap) {
        // Each size of the icon takes the emblem from its rendering that is nearest above the size it needs.
        const QSize size = pixmap.size() * emblemScale;
        return pixmap.merge(
            emblem.pixmap(size, 1.0).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

} // namespace

QIcon FileIconProvider::icon(const BaseFileInfo& fileInfo)
{
    if (QIcon standardFolder = BaseFileIconProvider::icon(fileInfo); !standardFolder.isNull())
        return standardFolder;

    // _compose() doesn't look at the two masked bits, so files that differ only in them share an
    // entry. Should it ever draw them, they must stay in the key. A new status changes the key by
    // itself.
    const std::pair<QString, int> key(fileInfo.file().extension(),
                                      fileInfo.type() & ~(FileInfo::BROKEN_LINK | FileInfo::REMOTE));
    auto known = m_icons.constFind(key);
    if (known == m_icons.cend())
        known = m_icons.insert(key, _compose(key.first, key.second));
    return *known;
}

QIcon FileIconProvider::_compose(const QString& extension, int type)
{
    // Each step draws on the result of the one before, so the emblem must be in place before
    // hidden() treats the whole icon.
    QIcon icon = _plainIcon(extension, type);
    if (const QString emblem = emblemName(type >> FileInfo::statusShift);
        (type & FileInfo::DOCUMENT) && !emblem.isEmpty())
        icon = withEmblem(icon, emblem);
    if (type & FileInfo::LINK)
        icon = linked(icon);
    if (type & FileInfo::HIDDEN)
        icon = hidden(icon);
    return icon;
}

QIcon FileIconProvider::_plainIcon(const QString& extension, int type)
{
    // The order matters for a type with several bits: the navigator comes before the folder, and
    // the folder before the document.
    if (type & FileInfo::NAVIGATOR)
        return IconEngine::get(IconNames::parentDirectory);
    if (type & FileInfo::FOLDER)
        return IconEngine::get(IconNames::folder);
    if (!(type & FileInfo::DOCUMENT))
        return {};

    const QIcon icon = m_mimeIcons.icon(extension);
    return icon.isNull() ? IconEngine::get(IconNames::document) : icon;
}

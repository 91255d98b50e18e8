/*
 * Finds icons for the folders that DefaultFolders knows, and derives decorated variants of any
 * icon. A lookup checks the type flags, then m_cache, and otherwise goes from the folder's type to
 * an icon name to an icon, which linked() stamps when the flags include LINK. The decorations hand
 * IconEngine::transformed() a function that changes one pixmap.
 */
#include "navigation/BaseFileIconProvider.h"

#include "files/BaseFileInfo.h"
#include "files/DefaultFolders.h"
#include "icons/CustomPixmap.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

namespace {

constexpr qreal hiddenOpacity = 0.6;

// The first step wide enough decides, so the steps must ascend. An icon edge of 32 passes 16 and
// 22 and stops at 48, which gives 16; 256 passes every step and gives 64.
int emblemEdge(int iconEdge)
{
    constexpr std::pair<int, int> steps[] = {{16, 10}, {22, 12}, {48, 16}, {64, 22}, {128, 48}};
    constexpr int largest = 64;

    for (const auto& [upTo, edge] : steps) {
        if (iconEdge <= upTo)
            return edge;
    }
    return largest;
}

} // namespace

BaseFileIconProvider::BaseFileIconProvider(QObject* parent) : QObject(parent), Counter("BaseFileIconProvider")
{}

QIcon BaseFileIconProvider::icon(const BaseFileInfo& fileInfo)
{
    return icon(fileInfo, fileInfo.type());
}

QIcon BaseFileIconProvider::icon(const BaseFileInfo& fileInfo, int type)
{
    if (!(type & BaseFileInfo::FOLDER))
        return {};

    // The flags belong in the key because the same folder looks different as a link.
    const Key key(fileInfo.file(), type);
    if (const auto known = m_cache.constFind(key); known != m_cache.cend())
        return *known;

    const DefaultFolders& folders = DefaultFolders::get();
    const QString name = folders.iconName(folders.type(fileInfo.file()));
    const QIcon plain = name.isEmpty() ? QIcon() : IconEngine::get(name);
    // Returning before the insert keeps a null icon out of the cache, so the next call looks
    // again.
    if (plain.isNull())
        return {};
    return *m_cache.insert(key, type & BaseFileInfo::LINK ? linked(plain) : plain);
}

QIcon BaseFileIconProvider::linked(const QIcon& icon)
{
    const QIcon emblem = IconEngine::get(IconNames::symbolicLink);
    if (emblem.isNull())
        return icon;

    return IconEngine::transformed(icon, [&emblem](const CustomPixmap& pixmap) {
        const int edge = emblemEdge(pixmap.width());
        QPixmap scaled =
            emblem.pixmap(edge).scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(pixmap.devicePixelRatio());
        return pixmap.merge(scaled, CustomPixmap::BOTTOM_RIGHT);
    });
}

QIcon BaseFileIconProvider::hidden(const QIcon& icon)
{
    return IconEngine::transformed(
        icon, [](const CustomPixmap& pixmap) { return pixmap.transparent(hiddenOpacity); });
}

QIcon BaseFileIconProvider::faded(const QIcon& icon)
{
    return IconEngine::transformed(
        icon, [](const CustomPixmap& pixmap) { return pixmap.desaturate().transparent(hiddenOpacity); });
}

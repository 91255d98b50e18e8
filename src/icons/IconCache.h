#pragma once

#include <QFlags>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <utility>

namespace Base {

/// Where a lookup may find an icon. Known to callers as IconEngine::Options.
struct IconLookup
{
    enum Option
    {
        UseCache = 1,
        UseTheme = 2,
        UsePixmapPath = 4,
        DefaultOptions = UseCache | UseTheme | UsePixmapPath
    };
    Q_DECLARE_FLAGS(Options, Option)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IconLookup::Options)

/// An icon that remembers how it was asked for and where its pixmaps came from.
class IconCacheItem : public QIcon
{
public:
    IconCacheItem() = default;
    explicit IconCacheItem(const QIcon& icon) : QIcon(icon) {}

    [[nodiscard]] IconLookup::Options options() const { return m_options; }
    void setOptions(IconLookup::Options options) { m_options = options; }

    /// The files that gave a pixmap, in the order found, or the single entry "from theme".
    [[nodiscard]] const QStringList& files() const { return m_files; }
    void addFile(const QString& file) { m_files.append(file); }

private:
    IconLookup::Options m_options;
    QStringList m_files;
};

/// The icons looked up so far, by the name that was asked for.
class IconCache : public QHash<QString, IconCacheItem>
{
public:
    using Pair = std::pair<QString, IconCacheItem>;
};

} // namespace Base

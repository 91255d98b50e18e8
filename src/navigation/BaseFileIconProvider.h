#pragma once

#include "foundation/Counter.h"

#include <QHash>
#include <QIcon>
#include <QObject>

#include <utility>

class BaseFileInfo;

/// Gives the user's standard folders their own icons, each composed once, and offers the decorations
/// that providers of further icons share.
class BaseFileIconProvider : public QObject, private Counter
{
public:
    explicit BaseFileIconProvider(QObject* parent = nullptr);

    /// Returns the icon of @p fileInfo; here, a null one for anything but a standard folder.
    [[nodiscard]] virtual QIcon icon(const BaseFileInfo& fileInfo);

    /// Returns the standard folder's icon for @p fileInfo, taking its type flags to be @p type.
    [[nodiscard]] QIcon icon(const BaseFileInfo& fileInfo, int type);

    /// Returns @p icon with the emblem of a symbolic link at its bottom right.
    [[nodiscard]] static QIcon linked(const QIcon& icon);

    /// Returns @p icon made translucent, which is the look of hidden files.
    [[nodiscard]] static QIcon hidden(const QIcon& icon);

    /// Returns @p icon made grey and translucent.
    [[nodiscard]] static QIcon faded(const QIcon& icon);

private:
    /// A file name and type flags.
    using Key = std::pair<QString, int>;

    QHash<Key, QIcon> m_cache;
};

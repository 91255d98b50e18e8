#pragma once

#include "navigation/BaseFileIconProvider.h"
#include "navigation/MimeTypeIconProvider.h"

#include <QHash>
#include <QIcon>

/// Gives a file the icon of its kind, with the emblem of its cvs status in the top-left corner. Files of
/// the same extension, type and status share an icon, which is composed once.
class FileIconProvider : public BaseFileIconProvider
{
public:
    using BaseFileIconProvider::BaseFileIconProvider;

    using BaseFileIconProvider::icon;
    [[nodiscard]] QIcon icon(const BaseFileInfo& fileInfo) override;

    void clearCache() { m_icons.clear(); }

private:
    [[nodiscard]] QIcon _compose(const QString& extension, int type);
    [[nodiscard]] QIcon _plainIcon(const QString& extension, int type);

    MimeTypeIconProvider m_mimeIcons;
    QHash<std::pair<QString, int>, QIcon> m_icons;
};

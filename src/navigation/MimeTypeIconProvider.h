#pragma once

#include "foundation/Counter.h"

#include <QHash>
#include <QIcon>
#include <QObject>

/// Finds the icon of a kind of document from the extension of its name.
class MimeTypeIconProvider : public QObject, private Counter
{
public:
    explicit MimeTypeIconProvider(QObject* parent = nullptr);

    /// Returns the icon for @p extension (no dot; case matters), or a null one when it is unknown.
    [[nodiscard]] QIcon icon(const QString& extension);

    /// Has files with @p extension shown by the icon called @p iconName.
    void insert(const QString& extension, const QString& iconName);

    void clearCache();

private:
    QHash<QString, QString> m_names;
    QHash<QString, QIcon> m_cache;
};

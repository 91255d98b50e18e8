#pragma once

#include "cvs/Revision.h"
#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QMap>

/// The history of each file, as cvs last listed it.
class RevisionCache : public QMap<File, Revision::List>, private Counter
{
public:
    static inline const QString tagName = QStringLiteral("RevisionCache");

    RevisionCache() : Counter("RevisionCache") {}

    /// Reads the element at whose start tag @p reader stands, through its end tag.
    explicit RevisionCache(QXmlStreamReader& reader);
    void write(XmlWriter& writer) const;

    using QMap::count;

    /// The number of revisions that truncate() keeps; negative for no limit. Setting it truncates.
    [[nodiscard]] int maxSize() const { return m_maxSize; }
    void setMaxSize(int maxSize);

    /// Drops whole histories, those listed longest ago first, until the rest is within the limit.
    void truncate();

private:
    void _readList(QXmlStreamReader& reader);

    int m_maxSize = -1;
};

/*
 * Loads and saves the map from files to their histories, and keeps it within a limit that counts
 * revisions, not files. Reading applies no limit: a cache just loaded has none until setMaxSize()
 * is called, which truncates at once. Later insertions can exceed the limit until truncate() runs
 * again.
 */
#include "cvs/RevisionCache.h"

#include "cvs/UnrecognizedXml.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlWriter.h"

#include <algorithm>
#include <vector>

namespace {

const QString listTag = QStringLiteral("RevisionList");
const QString creationAttribute = QStringLiteral("Creation");

} // namespace

RevisionCache::RevisionCache(QXmlStreamReader& reader) : RevisionCache()
{
    DebugOutput::write("RevisionCache::RevisionCache (dom).\n");
    while (reader.readNextStartElement()) {
        if (reader.name() == listTag)
            _readList(reader);
        else
            reader.skipCurrentElement();
    }
}

void RevisionCache::_readList(QXmlStreamReader& reader)
{
    File file;
    // The explicit TimeStamp() keeps out the default argument, now(), which would make a list
    // without a creation attribute look freshly fetched.
    Revision::List revisions{TimeStamp()};
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == XmlNames::file)
            file = XmlCharacterTokens(attribute.value().toString()).decode();
        else if (attribute.name() == creationAttribute)
            revisions.setCreation(TimeStamp(attribute.value().toLongLong()));
        else
            UnrecognizedXml::reportAttribute(attribute);
    }

    while (reader.readNextStartElement()) {
        if (reader.name() == Revision::tagName)
            revisions.append(Revision(reader));
        else
            UnrecognizedXml::skipChild(reader);
    }

    // An element without a file name is still read to its end, so that the reader stands right for
    // the next one. A second list for the same file replaces the first.
    if (!file.isEmpty())
        insert(file, revisions);
}

void RevisionCache::write(XmlWriter& writer) const
{
    DebugOutput::write("RevisionCache::domElement (dom).\n");
    writer.writeStartElement(tagName);
    for (const auto& [file, revisions] : asKeyValueRange()) {
        writer.writeStartElement(listTag);
        writer.writeAttribute(XmlNames::file, XmlCharacterTokens(file).encode());
        writer.writeAttribute(creationAttribute, QString::number(revisions.creation().unixTime()));
        for (const Revision& revision : revisions)
            revision.write(writer);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void RevisionCache::setMaxSize(int maxSize)
{
    m_maxSize = maxSize;
    truncate();
}

void RevisionCache::truncate()
{
    DebugOutput::write("RevisionCache::truncate.\n");
    // A limit of 0 empties the cache, whereas a negative one leaves it whole.
    if (m_maxSize == 0)
        clear();
    if (m_maxSize <= 0)
        return;

    qsizetype total = 0;
    // The names are gathered first because take() changes the map, which must not happen while
    // iterating over it.
    std::vector<std::pair<qint64, File>> byAge;
    for (const auto& [file, revisions] : std::as_const(*this).asKeyValueRange()) {
        total += revisions.size();
        byAge.emplace_back(revisions.creation().unixTime(), file);
    }

    std::sort(byAge.begin(), byAge.end());
    // With a limit of 100 and lists of 60, 50 and 30 revisions, oldest first, the total of 140
    // falls to 80 after one removal. The loop cannot run past the end, as an emptied cache has a
    // total of 0.
    for (auto oldest = byAge.cbegin(); total > m_maxSize; ++oldest)
        total -= take(oldest->second).size();
}

#include "foundation/XmlSalvage.h"

#include "foundation/XmlNames.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QByteArrayList>
#include <QSet>

#include <cctype>
#include <optional>

namespace {

/// How far below the top element a list can lie.
constexpr int deepestList = 3;

/// How far below the top element a record lies: in one of its children, an option in "Options".
constexpr int recordDepth = 2;

/// The records, and the children of the top element, that hold nesting deeper than a reader follows; each
/// is known by its number in the order of the file.
struct NestedTooDeeply
{
    QSet<int> records;
    QSet<int> children;
};

/// Tells where @p text is nested too deeply; nothing for a text that is not well-formed, or that a reader
/// follows to the end.
std::optional<NestedTooDeeply> nestedTooDeeply(const QByteArray& text)
{
    XmlReader reader(text);
    NestedTooDeeply found;
    int records = 0;
    int children = 0;
    for (int depth = -1; !reader.atEnd();) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        records += ++depth == recordDepth ? 1 : 0;
        children += depth == 1 ? 1 : 0;
        if (depth > XmlReader::maximumDepth) {
            found.records.insert(records - 1);
            found.children.insert(children - 1);
        }
    }
    if (reader.hasError() || found.records.isEmpty())
        return std::nullopt;
    return found;
}

/// Passes on the well-formed @p text without the records that are nested too deeply. The top element keeps
/// its name, and the other children of it are passed on whole.
void writeAllBut(const NestedTooDeeply& dropped, const QByteArray& text, XmlWriter& writer)
{
    XmlReader reader(text);
    reader.readNextStartElement();
    writer.copyStartElement(reader);
    int records = 0;
    int children = 0;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth == 1 && !dropped.children.contains(children++)) {
                writer.copyElement(reader);
            } else if (depth == 1) {
                writer.copyStartElement(reader);
                ++depth;
            } else if (dropped.records.contains(records++)) {
                reader.skipCurrentElement();
            } else {
                writer.copyElement(reader);
            }
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.copyComment(reader);
            break;
        default:
            break;
        }
    }
}

/// Cuts @p text before each start tag that begins a line at @p depth, and drops what precedes the first.
QByteArrayList elementsAt(int depth, const QByteArray& text)
{
    const QByteArray opening = '\n' + QByteArray(depth, ' ') + '<';
    const auto findStart = [&](qsizetype from) {
        for (qsizetype at = text.indexOf(opening, from); at >= 0; at = text.indexOf(opening, at + 1)) {
            const qsizetype name = at + opening.size();
            if (name < text.size() && std::isalpha(static_cast<unsigned char>(text[name])))
                return name - 1;
        }
        return text.size();
    };

    QByteArrayList elements;
    for (qsizetype start = findStart(0); start < text.size(); start += elements.last().size())
        elements << text.sliced(start, findStart(start) - start);
    return elements;
}

/// Tells whether @p text begins with a whole element, which lies at @p depth below the top element.
bool isIntact(const QByteArray& text, int depth)
{
    XmlReader reader(text);
    return reader.readNextStartElement() && reader.readThrough(depth);
}

/// The entries of a list have one tag; the fields of a record each have their own.
bool areEntries(const QByteArrayList& children)
{
    QString previousTag;
    for (const QByteArray& child : children) {
        XmlReader reader(child);
        if (!reader.readNextStartElement())
            continue;
        if (reader.qualifiedName() == previousTag)
            return true;
        previousTag = reader.qualifiedName().toString();
    }
    return false;
}

void writeIntactParts(const QByteArray& element, int depth, XmlWriter& writer)
{
    if (isIntact(element, depth)) {
        XmlReader reader(element);
        reader.readNextStartElement();
        writer.copyElement(reader);
        return;
    }

    // The first line alone: bytes that are no UTF-8 would stop the reader well before it reaches them.
    XmlReader startTag(element.left(element.indexOf('\n')));
    if (depth > deepestList || !startTag.readNextStartElement())
        return;

    const QByteArrayList children = elementsAt(depth + 1, element);
    if (depth > 1 && !areEntries(children))
        return;

    writer.copyStartElement(startTag);
    for (const QByteArray& child : children)
        writeIntactParts(child, depth + 1, writer);
    writer.writeEndElement();
}

} // namespace

void XmlSalvage::writeResources(const QByteArray& damaged, XmlWriter& writer)
{
    // A file that is only nested too deeply is well-formed: a reader finds its way through it on its own.
    if (const std::optional<NestedTooDeeply> dropped = nestedTooDeeply(damaged)) {
        writeAllBut(*dropped, damaged, writer);
        return;
    }

    writer.writeStartElement(XmlNames::resources);
    for (const QByteArray& element : elementsAt(1, damaged))
        writeIntactParts(element, 1, writer);
    writer.writeEndElement();
}

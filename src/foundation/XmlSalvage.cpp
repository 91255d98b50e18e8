#include "foundation/XmlSalvage.h"

#include "foundation/XmlNames.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QByteArrayList>

#include <cctype>

namespace {

/// How far below the top element a list can lie.
constexpr int deepestList = 3;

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
    writer.writeStartElement(XmlNames::resources);
    for (const QByteArray& element : elementsAt(1, damaged))
        writeIntactParts(element, 1, writer);
    writer.writeEndElement();
}

#include "foundation/XmlSalvage.h"

#include "foundation/XmlNames.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QByteArrayList>
#include <QList>
#include <QSet>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace {

/// How far below the top element a list can lie.
constexpr int deepestList = 3;

/// Tells whether the children of an element are the entries of a list, as far as they have been added: the
/// entries of a list have one tag, the fields of a record each their own.
class Entries
{
public:
    void add(QStringView tag)
    {
        if (m_found)
            return;
        m_found = tag == m_previousTag;
        m_previousTag = tag.toString();
    }

    [[nodiscard]] bool found() const { return m_found; }

private:
    QString m_previousTag;
    bool m_found = false;
};

/// Tells whether an element at @p depth below the top element is salvaged child by child, rather than kept
/// whole or left out: one under the top element belongs to an owner, whose other elements stay; one that
/// holds @p entries is a list, whose other entries stay. Anything else is one record.
bool isSalvagedByChild(int depth, const Entries& entries)
{
    return depth <= 1 || (depth <= deepestList && entries.found());
}

/// Names the element at which a reader stands by its place among its parent's children, at each level from
/// the top element down. Two readings of one text name alike every element that both meet, even when one
/// passes over whole elements that the other goes into.
class ElementPath
{
public:
    /// At a start tag.
    void enter()
    {
        m_path.append(m_children.back()++);
        m_children.append(0);
    }

    /// After the end tag.
    void leave()
    {
        m_path.removeLast();
        m_children.removeLast();
    }

    [[nodiscard]] const QList<int>& path() const { return m_path; }

    /// Of the top element 0, and -1 outside it.
    [[nodiscard]] int depth() const { return static_cast<int>(m_path.size()) - 1; }

private:
    QList<int> m_path;
    QList<int> m_children = {0};
};

/// Where a well-formed text is cut: the elements left out, and those that lead to them, which are gone into.
/// Either holds no element within one left out.
struct Cuts
{
    QSet<QList<int>> entered;
    QSet<QList<int>> dropped;
};

/// A record can be found too deep before the record around it is known to be one.
void leaveOutWhatIsWithinDropped(Cuts& cuts)
{
    const QSet<QList<int>> dropped = cuts.dropped;
    const auto isWithinDropped = [&](const QList<int>& path) {
        for (qsizetype length = 1; length < path.size(); ++length) {
            if (dropped.contains(path.first(length)))
                return true;
        }
        return false;
    };
    cuts.dropped.removeIf(isWithinDropped);
    cuts.entered.removeIf(isWithinDropped);
}

/// Tells where to cut @p text to leave out just the records nested deeper than a reader follows; nothing for
/// a text that is not well-formed, or that a reader follows to the end.
std::optional<Cuts> cutsOf(const QByteArray& text)
{
    struct Open
    {
        Entries children;
        bool isTooDeep = false;
    };

    XmlReader reader(text);
    ElementPath at;
    std::vector<Open> open;
    Cuts cuts;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!open.empty())
                open.back().children.add(reader.qualifiedName());
            at.enter();
            open.push_back({{}, at.depth() > XmlReader::maximumDepth});
        } else if (token == QXmlStreamReader::EndElement) {
            const Open ended = open.back();
            open.pop_back();
            if (ended.isTooDeep && !open.empty()) {
                open.back().isTooDeep = true;
                // Below a list, whatever lies deeper is part of one record.
                if (at.depth() <= deepestList + 1)
                    (isSalvagedByChild(at.depth(), ended.children) ? cuts.entered : cuts.dropped)
                        .insert(at.path());
            }
            at.leave();
        }
    }
    if (reader.hasError() || cuts.dropped.isEmpty())
        return std::nullopt;

    leaveOutWhatIsWithinDropped(cuts);
    return cuts;
}

/// Passes on the well-formed @p text without the elements that @p cuts drops. The top element keeps its
/// name, and the elements that are not gone into are passed on whole.
void writeAllBut(const Cuts& cuts, const QByteArray& text, XmlWriter& writer)
{
    XmlReader reader(text);
    ElementPath at;
    reader.readNextStartElement();
    at.enter();
    writer.copyStartElement(reader);
    while (at.depth() >= 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            at.enter();
            if (cuts.dropped.contains(at.path())) {
                reader.skipCurrentElement();
                at.leave();
            } else if (cuts.entered.contains(at.path())) {
                writer.copyStartElement(reader);
            } else {
                writer.copyElement(reader);
                at.leave();
            }
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            at.leave();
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

/// The bytes that may begin a character of UTF-8 that takes more than one, with the range of the byte that
/// follows: that rules out a character written too long, a surrogate, and one beyond U+10FFFF.
struct LeadingByte
{
    unsigned char first;
    unsigned char last;
    int length;
    unsigned char lowestNext;
    unsigned char highestNext;
};

constexpr std::array<LeadingByte, 8> leadingBytes = {{{0xc2, 0xdf, 2, 0x80, 0xbf},
                                                      {0xe0, 0xe0, 3, 0xa0, 0xbf},
                                                      {0xe1, 0xec, 3, 0x80, 0xbf},
                                                      {0xed, 0xed, 3, 0x80, 0x9f},
                                                      {0xee, 0xef, 3, 0x80, 0xbf},
                                                      {0xf0, 0xf0, 4, 0x90, 0xbf},
                                                      {0xf1, 0xf3, 4, 0x80, 0xbf},
                                                      {0xf4, 0xf4, 4, 0x80, 0x8f}}};

/// Returns how many bytes the character of UTF-8 with which @p text begins takes; 0 when it begins with none.
qsizetype characterLength(QByteArrayView text)
{
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(text[at]); };
    if (byteAt(0) < 0x80)
        return 1;
    const auto* lead = std::ranges::find_if(leadingBytes, [&](const LeadingByte& range) {
        return range.first <= byteAt(0) && byteAt(0) <= range.last;
    });
    if (lead == leadingBytes.end() || text.size() < lead->length || byteAt(1) < lead->lowestNext ||
        byteAt(1) > lead->highestNext)
        return 0;
    for (qsizetype at = 2; at < lead->length; ++at) {
        if ((byteAt(at) & 0xc0) != 0x80)
            return 0;
    }
    return lead->length;
}

/// Returns how many of the first bytes of @p text are UTF-8.
qsizetype utf8Length(QByteArrayView text)
{
    qsizetype length = 0;
    for (qsizetype next = 0; length < text.size() && (next = characterLength(text.sliced(length))) > 0;)
        length += next;
    return length;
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

/// Passes on the element with which @p text begins, when it is whole and lies at @p depth below the top
/// element, and tells whether it has done so.
bool copyIfIntact(const QByteArray& text, int depth, XmlWriter& writer)
{
    if (XmlReader check(text); !check.readNextStartElement() || !check.readThrough(depth))
        return false;
    XmlReader reader(text);
    reader.readNextStartElement();
    writer.copyElement(reader);
    return true;
}

/// Returns as much of @p text as a reader is shown. It decodes its input well ahead of the markup, so that
/// bytes that are no UTF-8 would stop it before it reached what comes before them.
QByteArray readablePart(const QByteArray& text)
{
    return text.left(utf8Length(text));
}

void writeIntactParts(const QByteArray& element, int depth, XmlWriter& writer)
{
    const QByteArray readable = readablePart(element);
    if (copyIfIntact(readable, depth, writer))
        return;
    XmlReader startTag(readable);
    if (!startTag.readNextStartElement())
        return;

    const QByteArrayList children = elementsAt(depth + 1, element);
    Entries entries;
    for (auto child = children.cbegin(); child != children.cend() && !entries.found(); ++child) {
        if (XmlReader reader(readablePart(*child)); reader.readNextStartElement())
            entries.add(reader.qualifiedName());
    }
    if (!isSalvagedByChild(depth, entries))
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
    if (const std::optional<Cuts> cuts = cutsOf(damaged)) {
        writeAllBut(*cuts, damaged, writer);
        return;
    }

    writer.writeStartElement(XmlNames::resources);
    for (const QByteArray& element : elementsAt(1, damaged))
        writeIntactParts(element, 1, writer);
    writer.writeEndElement();
}

#include "foundation/XmlWriter.h"

#include "foundation/NullIODevice.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlReader.h"

namespace {

/// Tells whether XML allows @p code as a character of its own.
bool isAllowed(char16_t code)
{
    if (code < u' ')
        return code == u'\t' || code == u'\n' || code == u'\r';
    return !QChar::isSurrogate(code) && code <= QChar::ReplacementCharacter;
}

QString withAllowedCharacters(const QString& text)
{
    QString result = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isAllowed(text[i].unicode()))
            continue;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

} // namespace

XmlWriter::XmlWriter(QIODevice* device) : m_stream(device)
{
    m_stream.setAutoFormattingIndent(1);
}

XmlWriter::XmlWriter(QIODevice* device, int depth) : XmlWriter(device)
{
    // The stream indents by the elements that it has opened itself, so it opens them where nobody sees.
    NullIODevice nowhere;
    m_stream.setDevice(&nowhere);
    m_stream.setAutoFormatting(true);
    for (int level = 0; level < depth; ++level)
        m_stream.writeStartElement(QStringLiteral("_"));

    // A child, at once closed, closes the start tags without leaving text that would stop the indentation.
    m_stream.writeStartElement(QStringLiteral("_"));
    m_stream.writeEndElement();
    m_stream.setDevice(device);
}

void XmlWriter::writeStartElement(const QString& tag)
{
    m_stream.writeStartElement(tag);

    // Any earlier, and the output would begin with an empty line.
    m_stream.setAutoFormatting(true);
}

void XmlWriter::writeAttribute(const QString& name, const QString& value)
{
    m_stream.writeAttribute(name, withAllowedCharacters(value));
}

void XmlWriter::writeCharacters(const QString& text)
{
    // A parser turns a literal carriage return into a line feed.
    QString rest = withAllowedCharacters(text);
    for (qsizetype end = rest.indexOf(u'\r'); end >= 0; end = rest.indexOf(u'\r')) {
        m_stream.writeCharacters(rest.left(end));
        m_stream.writeEntityReference("#13");
        rest.remove(0, end + 1);
    }
    m_stream.writeCharacters(rest);
}

void XmlWriter::writeEndElement()
{
    m_stream.writeEndElement();
}

void XmlWriter::writeTextElement(const QString& tag, const QString& text)
{
    writeStartElement(tag);
    writeCharacters(text);
    writeEndElement();
}

void XmlWriter::writeElement(const QDomElement& element)
{
    writeStartElement(element.tagName());
    writeContent(element);
    writeEndElement();
}

void XmlWriter::writeContent(const QDomElement& element)
{
    for (const QDomAttr& attribute : attributesOf(element))
        writeAttribute(attribute.name(), attribute.value());

    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            writeElement(child.toElement());
        else if (child.isText())
            writeCharacters(child.nodeValue());
    }
}

void XmlWriter::copyStartElement(const QXmlStreamReader& reader)
{
    writeStartElement(reader.qualifiedName().toString());
    m_stream.writeAttributes(reader.attributes());
}

void XmlWriter::copyComment(const QXmlStreamReader& reader)
{
    m_stream.writeComment(reader.text().toString());
}

void XmlWriter::copyElement(QXmlStreamReader& reader)
{
    copyStartElement(reader);

    // The element keeps its own layout: blanks that were added to it could end up in a value.
    m_stream.setAutoFormatting(false);
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            m_stream.writeStartElement(reader.qualifiedName().toString());
            m_stream.writeAttributes(reader.attributes());
            if (++depth > XmlReader::maximumDepth)
                reader.raiseError("Elements are nested too deeply.");
            break;
        case QXmlStreamReader::EndElement:
            writeEndElement();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            copyComment(reader);
            break;
        default:
            break;
        }
    }
    m_stream.setAutoFormatting(true);
}

bool XmlWriter::finish()
{
    m_stream.writeEndDocument();
    return !m_stream.hasError();
}

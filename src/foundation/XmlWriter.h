#pragma once

#include <QDomElement>
#include <QXmlStreamWriter>

/// Writes XML in UTF-8, indented by one blank a level, that can always be parsed again: a character
/// that XML has no place for is written as U+FFFD.
class XmlWriter
{
public:
    explicit XmlWriter(QIODevice* device);

    /// Writes as if inside @p depth elements whose start tags were written before, and are closed later.
    XmlWriter(QIODevice* device, int depth);

    void writeStartElement(const QString& tag);
    void writeAttribute(const QString& name, const QString& value);
    void writeCharacters(const QString& text);
    void writeEndElement();

    /// Writes an element that holds just @p text.
    void writeTextElement(const QString& tag, const QString& text);

    /// Writes @p element with all that it holds, and its attributes in the order of their names.
    void writeElement(const QDomElement& element);

    /// Writes the attributes and children of @p element into the element that was just started.
    void writeContent(const QDomElement& element);

    /// These pass on the start tag or the comment at which @p reader stands.
    void copyStartElement(const QXmlStreamReader& reader);
    void copyComment(const QXmlStreamReader& reader);

    /// Passes on the element at whose start tag @p reader stands, without keeping any of it in memory.
    /// Nesting deeper than a reader follows is an error of @p reader.
    void copyElement(QXmlStreamReader& reader);

    /// Closes the open elements and ends the last line. Returns whether the device took everything.
    bool finish();

private:
    QXmlStreamWriter m_stream;
};

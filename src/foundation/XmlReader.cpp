#include "foundation/XmlReader.h"

namespace {

/// A node points to the document that made it without keeping that alive. This one stays, and stays empty.
QDomDocument& nodeFactory()
{
    thread_local QDomDocument document;
    return document;
}

} // namespace

XmlReader::XmlReader(QIODevice* device) : QXmlStreamReader(device)
{
    setNamespaceProcessing(false);
}

XmlReader::XmlReader(const QByteArray& data) : QXmlStreamReader(data)
{
    setNamespaceProcessing(false);
}

QDomElement XmlReader::readElement()
{
    const QDomElement element = _readElement(1);
    return hasError() ? QDomElement() : element;
}

bool XmlReader::readThrough(int depth)
{
    for (const int start = depth; !atEnd();) {
        const TokenType token = readNext();
        if (token == StartElement && ++depth > maximumDepth)
            _raiseNestingError();
        else if (token == EndElement && --depth < start)
            break;
    }
    return !hasError();
}

XmlError XmlReader::xmlError(const File& file) const
{
    return XmlError(file, errorString(), static_cast<int>(lineNumber()), static_cast<int>(columnNumber()));
}

void XmlReader::_raiseNestingError()
{
    raiseError("Elements are nested too deeply.");
}

QDomElement XmlReader::_readElement(int depth)
{
    if (depth > maximumDepth) {
        _raiseNestingError();
        return {};
    }

    QDomElement element = nodeFactory().createElement(qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : attributes())
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());

    QString content;
    while (!atEnd() && readNext() != EndElement) {
        if (isStartElement())
            element.appendChild(_readElement(depth + 1));
        else if (isCharacters())
            content += text();
    }

    // Blanks are indentation beside other elements, but a value when they stand alone.
    if (element.hasChildNodes())
        content = content.trimmed();
    if (!content.isEmpty())
        element.appendChild(nodeFactory().createTextNode(content));
    return element;
}

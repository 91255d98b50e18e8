#include "foundation/XmlChildren.h"

#include "foundation/DebugOutput.h"

#include <algorithm>

QList<QDomElement> childElements(const QDomElement& parent)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.append(child);
    return children;
}

QList<QDomAttr> attributesOf(const QDomElement& element)
{
    const QDomNamedNodeMap map = element.attributes();
    QList<QDomAttr> attributes;
    attributes.reserve(map.size());
    for (int i = 0; i < map.size(); ++i)
        attributes.append(map.item(i).toAttr());

    std::sort(attributes.begin(), attributes.end(),
              [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
    return attributes;
}

void reportUnknown(QString* unknown, const QString& what)
{
    if (!unknown)
        DebugOutput::trace(0, what);
    else if (unknown->isEmpty())
        *unknown = what;
}

void appendTextElement(QDomElement& parent, const QString& tag, const QString& text)
{
    QDomDocument document = parent.ownerDocument();
    parent.appendChild(document.createElement(tag)).appendChild(document.createTextNode(text));
}

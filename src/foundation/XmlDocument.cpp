#include "foundation/XmlDocument.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"

template <typename Source>
bool XmlDocument::_parse(const Source& source, XmlError& error)
{
    error.clear();

    QString message;
    int line = 0;
    int column = 0;
    if (QDomDocument::setContent(source, &message, &line, &column))
        return true;

    error = XmlError({}, message, line, column);
    clear();
    return false;
}

bool XmlDocument::setContent(QIODevice* device, XmlError& error)
{
    bool parsed = false;
    if (device->isOpen() || device->open(QIODevice::ReadOnly)) {
        parsed = _parse(device, error);
    } else {
        error = XmlError({}, device->errorString());
        clear();
    }

    if (const auto* file = qobject_cast<QFile*>(device))
        error.setFile(file->fileName());
    return parsed;
}

bool XmlDocument::setContent(const QString& text, XmlError& error)
{
    return _parse(text, error);
}

void XmlDocument::replaceChild(const QDomElement& element)
{
    const QString& topTag = XmlNames::resources;
    if (documentElement().tagName() != topTag) {
        DebugOutput::trace(1, "XmlDocument - creating document element named ", topTag);

        // Not clear(), which would free the document that made the element.
        while (hasChildNodes())
            removeChild(firstChild());
        appendChild(createElement(topTag));
    }

    QDomElement top = documentElement();
    const QDomElement former = top.firstChildElement(element.tagName());
    DebugOutput::trace(1, "XmlDocument - ", former.isNull() ? "creating" : "replacing", " node ",
                       element.tagName(), " inside ", topTag);
    if (former.isNull())
        top.appendChild(element);
    else
        top.replaceChild(element, former);
}

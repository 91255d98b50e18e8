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
    if (documentElement().isNull()) {
        DebugOutput::trace(1, "XmlDocument - creating document element named ", XmlNames::resources);

        // Not clear(), which would free the document that made the element.
        while (hasChildNodes())
            removeChild(firstChild());
        appendChild(createElement(XmlNames::resources));
    }

    QDomElement top = documentElement();
    const QDomElement former = top.firstChildElement(element.tagName());
    DebugOutput::trace(1, "XmlDocument - ", former.isNull() ? "creating" : "replacing", " node ",
                       element.tagName(), " inside ", top.tagName());
    if (former.isNull())
        top.appendChild(element);
    else
        top.replaceChild(element, former);
}

/*
 * Turns an argument list into an XML element and back, with each argument passed through
 * XmlCharacterTokens, encode() on writing and decode() on reading.
 */
#include "foundation/server/XmlCommandLineArguments.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlChildren.h"

namespace {

constexpr QLatin1String argumentTag("c");

} // namespace

XmlCommandLineArguments::XmlCommandLineArguments(const QDomElement& element, QString* unknown)
{
    DebugOutput::write("XmlCommandLineArguments::XmlCommandLineArguments");
    // Arguments are appended in document order, so they keep the positions they were written in.
    for (const QDomElement& child : childElements(element)) {
        if (child.tagName() == argumentTag)
            append(XmlCharacterTokens(child.text()).decode());
        else
            reportUnknown(unknown, "XmlCommandLineArguments::XmlCommandLineArguments - unrecognized child: " +
                                       child.tagName());
    }
}

// The caller names the element, as ServerCommand does with its "a"; an empty list gives an element
// without children.
QDomElement XmlCommandLineArguments::domElement(const QString& name, QDomDocument& document) const
{
    QDomElement element = document.createElement(name);
    for (const QString& argument : *this)
        appendTextElement(element, argumentTag, XmlCharacterTokens(argument).encode());
    return element;
}

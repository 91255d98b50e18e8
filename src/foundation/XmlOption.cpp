#include "foundation/XmlOption.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"

XmlOption::XmlOption(const QDomElement& element, QString* unknown)
{
    DebugOutput::write("XmlOption::XmlOption.\n");
    if (element.tagName() != XmlNames::option)
        m_name = element.tagName();

    for (const QDomAttr& attribute : attributesOf(element)) {
        if (!_readField(attribute.name(), attribute.value()))
            reportUnknown(unknown, "XmlOption::XmlOption - unrecognized attribute " + attribute.name() + '.');
    }

    for (const QDomElement& child : childElements(element)) {
        if (!_readField(child.tagName(), child.text()))
            reportUnknown(unknown, "XmlOption::XmlOption - unrecognized child " + child.tagName() + '.');
    }
}

QDomElement XmlOption::domElement(QDomDocument& document) const
{
    DebugOutput::trace(1, "XmlOption::DomElement - ", m_name, " - ", raw());

    QDomElement element = document.createElement(XmlNames::option);
    appendTextElement(element, XmlNames::name, m_name);
    appendTextElement(element, XmlNames::value, XmlCharacterTokens(text()).encode());
    appendTextElement(element, XmlNames::flags, QString::number(flags().toInt()));
    if (!comments().isEmpty())
        appendTextElement(element, XmlNames::comments, XmlCharacterTokens(comments()).encode());
    return element;
}

bool XmlOption::_readField(const QString& field, const QString& text)
{
    if (field == XmlNames::name)
        m_name = text;
    else if (field == XmlNames::value)
        setRaw(XmlCharacterTokens(text).decode());
    else if (field == XmlNames::comments)
        setComments(XmlCharacterTokens(text).decode());
    else if (field == XmlNames::flags)
        setFlags(Flags::fromInt(text.toUInt()));
    else
        return false;
    return true;
}

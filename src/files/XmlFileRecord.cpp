#include "files/XmlFileRecord.h"

#include "files/FilePropertyRegistry.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"

namespace {

const QString recordTag = QStringLiteral("record");
const QString fileAttribute = QStringLiteral("file");
const QString timeAttribute = QStringLiteral("time");
const QString validAttribute = QStringLiteral("valid");

const QString propertyTag = QStringLiteral("property");
const QString nameAttribute = QStringLiteral("name");
const QString valueAttribute = QStringLiteral("value");

void readProperty(const QDomElement& element, FileRecord& record)
{
    QString name;
    QString value;
    for (const QDomAttr& attribute : attributesOf(element)) {
        if (attribute.name() == nameAttribute)
            name = XmlCharacterTokens(attribute.value()).decode();
        else if (attribute.name() == valueAttribute)
            value = XmlCharacterTokens(attribute.value()).decode();
        else
            DebugOutput::trace(1, "XmlFileRecord::XmlFileRecord - unrecognized attribute ", attribute.name());
    }

    if (!name.isEmpty() && !value.isEmpty())
        record.addProperty(name, value);
}

} // namespace

XmlFileRecord::XmlFileRecord(const QDomElement& element)
{
    DebugOutput::write("XmlFileRecord::XmlFileRecord.\n");
    for (const QDomAttr& attribute : attributesOf(element)) {
        const QString name = attribute.name();
        const QString value = attribute.value();
        if (name == fileAttribute)
            setFile(XmlCharacterTokens(value).decode());
        else if (name == timeAttribute)
            setTime(TimeStamp(value.toLongLong()));
        else if (name == XmlNames::flags)
            setFlags(value.toUInt());
        else if (name == validAttribute)
            setValid(value.toInt() != 0);
        else
            addProperty(name, value);
    }

    for (const QDomElement& child : childElements(element)) {
        if (child.tagName() == propertyTag)
            readProperty(child, *this);
        else
            DebugOutput::trace(1, "XmlFileRecord::XmlFileRecord - unrecognized child ", child.tagName());
    }
}

QDomElement XmlFileRecord::domElement(QDomDocument& document) const
{
    DebugOutput::write("XmlFileRecord::domElement.\n");
    QDomElement element = document.createElement(recordTag);
    element.setAttribute(fileAttribute, XmlCharacterTokens(file()).encode());
    element.setAttribute(timeAttribute, time());
    element.setAttribute(validAttribute, isValid() ? 1 : 0);
    if (flags() != 0)
        element.setAttribute(XmlNames::flags, flags());

    for (const auto& [id, value] : properties().asKeyValueRange()) {
        QDomElement child = document.createElement(propertyTag);
        child.setAttribute(nameAttribute, XmlCharacterTokens(FilePropertyRegistry::get(id)).encode());
        child.setAttribute(valueAttribute, XmlCharacterTokens(value).encode());
        element.appendChild(child);
    }
    return element;
}

XmlFileRecord::List::List(const QDomElement& element)
{
    DebugOutput::write("XmlFileRecord::List::List.\n");
    for (const QDomElement& child : childElements(element)) {
        if (child.tagName() != recordTag)
            continue;
        if (const XmlFileRecord record(child); !record.file().isEmpty())
            append(record);
    }
}

QDomElement XmlFileRecord::List::domElement(QDomDocument& document, const QString& tagName) const
{
    DebugOutput::write("XmlFileRecord::List::domElement.\n");
    QDomElement element = document.createElement(tagName);
    document.appendChild(element);
    for (const FileRecord& record : *this) {
        if (!record.file().isEmpty())
            element.appendChild(XmlFileRecord(record).domElement(document));
    }
    return element;
}

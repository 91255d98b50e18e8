#include "files/LocalFileInfo.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"

LocalFileInfo::LocalFileInfo(const QDomElement& element)
    : BaseFileInfo(element), m_flags(element.attribute(XmlNames::flags).toInt())
{
    DebugOutput::write("LocalFileInfo::LocalFileInfo (dom).\n");
}

QXmlStreamAttributes LocalFileInfo::xmlAttributes() const
{
    DebugOutput::write("BaseFileInfo::DomElement.\n");
    QXmlStreamAttributes attributes = BaseFileInfo::xmlAttributes();
    if (m_flags != 0)
        attributes.append(XmlNames::flags, QString::number(m_flags));
    return attributes;
}

bool LocalFileInfo::operator==(const LocalFileInfo& other) const
{
    return BaseFileInfo::operator==(other) && alias() == other.alias() && m_flags == other.m_flags;
}

LocalFileInfo::List::List(const QDomElement& element)
{
    for (const QDomElement& child : childElements(element)) {
        if (child.tagName() != XmlNames::fileInfo)
            continue;

        LocalFileInfo& entry = emplaceBack(child);
        if (entry.file().isEmpty())
            entry.setFlag(SEPARATOR, true);
    }
}

QDomElement LocalFileInfo::List::domElement(QDomDocument& document) const
{
    QDomElement element = document.createElement(XmlNames::fileInfoList);
    for (const LocalFileInfo& entry : *this)
        element.appendChild(entry.domElement(document));
    return element;
}

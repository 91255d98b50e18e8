/*
 * Fills file records from the disk or from XML attributes, and turns them back into XML, display
 * texts and trace lines. Disk data comes in through FileDetails: fromDisk() derives the type flags
 * from it, while update() takes the details alone. XML has one attribute list as its hub:
 * xmlAttributes() feeds both the DOM and the stream writer, and DOM elements are converted to such
 * a list before they are parsed. The texts test the type flags from the most specific to the most
 * general.
 */
#include "files/BaseFileInfo.h"

#include "files/FileDetails.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlWriter.h"

#include <array>

BaseFileInfo::BaseFileInfo(const File& file, int type) : m_file(file), m_type(type) {}

// Attributes may come in any order, and unknown ones are skipped. A missing one leaves the
// member's default, such as -1 for the time, but a number that cannot be parsed becomes 0. File
// and alias are decoded because xmlAttributes() encodes them; user and group are plain in both
// directions.
BaseFileInfo::BaseFileInfo(const QXmlStreamAttributes& attributes)
{
    DebugOutput::write("BaseFileInfo::BaseFileInfo (dom).\n");
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const QStringView value = attribute.value();
        if (name == XmlNames::file)
            m_file = XmlCharacterTokens(value.toString()).decode();
        else if (name == XmlNames::alias || name == u"name")
            m_alias = XmlCharacterTokens(value.toString()).decode();
        else if (name == XmlNames::type)
            m_type = value.toInt();
        else if (name == XmlNames::size)
            m_size = value.toLongLong();
        else if (name == XmlNames::lastModified)
            m_lastModified = value.toLongLong();
        else if (name == XmlNames::user)
            m_user = value.toString();
        else if (name == XmlNames::group)
            m_group = value.toString();
        else if (name == XmlNames::permissions)
            m_permissions = QFile::Permissions::fromInt(value.toUInt());
    }
}

BaseFileInfo BaseFileInfo::fromDisk(const File& file)
{
    const FileDetails details = FileDetails::read(file);
    BaseFileInfo record(file, details.isDirectory ? FOLDER : DOCUMENT);
    record.setIsLink(details.isLink);
    // Passing false clears BROKEN_LINK alone, so the LINK flag set just before survives. A link
    // without a target counts as no directory and ends up as DOCUMENT | LINK | BROKEN_LINK, 0x19.
    record.setIsBrokenLink(details.isLink && !details.exists);
    record.setIsHidden(file.localName().startsWith(u'.'));
    record._setDetails(details);
    return record;
}

QXmlStreamAttributes BaseFileInfo::xmlAttributes() const
{
    DebugOutput::write("BaseFileInfo::DomElement.\n");
    QXmlStreamAttributes attributes;
    attributes.append(XmlNames::file, XmlCharacterTokens(m_file).encode());
    // The virtual type() is written, so flags that a derived record adds are saved too, and the
    // constructor reads the whole number back into m_type.
    attributes.append(XmlNames::type, QString::number(type()));
    attributes.append(XmlNames::size, QString::number(m_size));
    attributes.append(XmlNames::permissions, QString::number(m_permissions.toInt()));
    attributes.append(XmlNames::lastModified, QString::number(m_lastModified));
    if (hasAlias())
        attributes.append(XmlNames::alias, XmlCharacterTokens(m_alias).encode());
    if (!m_user.isEmpty())
        attributes.append(XmlNames::user, m_user);
    if (!m_group.isEmpty())
        attributes.append(XmlNames::group, m_group);
    return attributes;
}

QDomElement BaseFileInfo::domElement(QDomDocument& document) const
{
    QDomElement element = document.createElement(XmlNames::fileInfo);
    // xmlAttributes() is virtual, so attributes added by a derived record appear here and in
    // write() alike.
    for (const QXmlStreamAttribute& attribute : xmlAttributes())
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

void BaseFileInfo::write(XmlWriter& writer) const
{
    writer.writeStartElement(XmlNames::fileInfo);
    for (const QXmlStreamAttribute& attribute : xmlAttributes())
        writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    writer.writeEndElement();
}

QXmlStreamAttributes BaseFileInfo::_attributesOf(const QDomElement& element)
{
    QXmlStreamAttributes attributes;
    for (const QDomAttr& attribute : attributesOf(element))
        attributes.append(attribute.name(), attribute.value());
    return attributes;
}

// Size, time and the other details do not count, so equality cannot tell whether a file has
// changed since it was recorded.
bool BaseFileInfo::operator==(const BaseFileInfo& other) const
{
    return m_type == other.m_type && m_file == other.m_file;
}

bool BaseFileInfo::operator<(const BaseFileInfo& other) const
{
    const int order = m_file.compare(other.m_file);
    // For the same path the lower flags come first: a DOCUMENT (1) sorts before a FOLDER (2).
    return order != 0 ? order < 0 : m_type < other.m_type;
}

QString BaseFileInfo::typeString() const
{
    // The order matters as flags combine: setIsNavigator() also sets FOLDER, and a link to a
    // folder carries both LINK and FOLDER.
    if (isNavigator())
        return tr("Navigator");
    if (isLink())
        return tr("Symbolic Link");
    if (isFolder())
        return tr("Folder");
    return isDocument() ? tr("Document") : tr("Item");
}

QString BaseFileInfo::permissionsString() const
{
    QString text = File::permissionsString(File(), m_permissions);
    // The first letter comes from the type flags. A link to a folder shows "l", not "d", which
    // setPermissions() reads back as a link.
    if (isLink())
        text[0] = u'l';
    else if (isFolder())
        text[0] = u'd';
    return text;
}

void BaseFileInfo::setPermissions(const QString& text)
{
    if (text.startsWith(u'l'))
        setIsLink();
    else if (text.startsWith(u'd'))
        setIsFolder();
    else
        setIsDocument();

    constexpr QStringView everything = u"-rwxrwxrwx";
    constexpr std::array bits = {QFile::ReadUser,  QFile::WriteUser,  QFile::ExeUser,
                                 QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                 QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    m_permissions = {};
    // Position 0 holds the kind, so character i belongs to bits[i - 1]. In "drwxr-xr-x", the "r"
    // at 4 matches and sets ReadGroup, while the "-" at 5 is no "w" and leaves WriteGroup clear.
    // Letters other than the expected one also leave their flag clear, as do positions missing
    // from a short text.
    for (qsizetype i = 1; i < std::min(text.size(), everything.size()); ++i)
        m_permissions.setFlag(bits[i - 1], text[i] == everything[i]);
}

void BaseFileInfo::update()
{
    // For a file that is gone this resets the details to the defaults of FileDetails: size 0, time
    // -1, no owner, group or permissions.
    _setDetails(FileDetails::read(m_file));
}

void BaseFileInfo::updateFrom(const BaseFileInfo& other)
{
    m_user = other.m_user;
    m_group = other.m_group;
    m_size = other.m_size;
    m_lastModified = other.m_lastModified;
    m_permissions = other.m_permissions;
}

void BaseFileInfo::_setDetails(const FileDetails& details)
{
    m_size = details.size;
    m_user = details.user;
    m_group = details.group;
    m_lastModified = details.lastModified;
    m_permissions = details.permissions;
}

QString BaseFileInfo::_description(qsizetype count, int commonType, bool hasNavigator, int flags)
{
    DebugOutput::write("BaseFileInfo::BaseList::description.\n");
    // With no records commonType still has all its bits set and would pass for links below.
    if (count == 0)
        return {};

    const bool one = count == 1;
    QString pattern;
    // A folder (0x02) and a link to a folder (0x0A) share 0x02, which gives "2 Folders"; a folder
    // and a document (0x01) share nothing, which gives "2 Items". A navigator among several
    // records also makes them items, though it has the FOLDER flag.
    if (commonType & LINK)
        pattern = one ? tr("%1 Symbolic Link") : tr("%1 Symbolic Links");
    else if (one)
        pattern = commonType & FOLDER ? tr("%1 Folder") : tr("%1 File");
    else if (hasNavigator || !(commonType & (FOLDER | DOCUMENT)))
        pattern = tr("%1 Items");
    else
        pattern = commonType & FOLDER ? tr("%1 Folders") : tr("%1 Files");

    const QString text = one ? pattern.arg(flags & SAY_THIS ? tr("This") : tr("One")) : pattern.arg(count);
    return flags & LOWER_CASE ? text.toLower() : text;
}

QTextStream& operator<<(QTextStream& out, const BaseFileInfo& record)
{
    out << record.file() << " (";
    if (record.isNavigator())
        out << "navigator";
    else if (record.isFolder())
        out << "folder";
    else
        out << (record.isDocument() ? "document" : "unknown type");

    // The words add up: the flags 0x39 give "document broken link hidden".
    if (record.isBrokenLink())
        out << " broken";
    if (record.isLink())
        out << " link";
    if (record.isHidden())
        out << " hidden";
    return out << (record.isLocal() ? ", local)" : ", remote)");
}

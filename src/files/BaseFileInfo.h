#pragma once

#include "foundation/File.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QList>
#include <QTextStream>
#include <QXmlStreamAttributes>

#include <algorithm>

class XmlWriter;
struct FileDetails;

/// A file, folder or link as lists, tool tips and drags describe it: a value that holds what was
/// seen on the disk, and looks there again only when asked.
class BaseFileInfo
{
    Q_DECLARE_TR_FUNCTIONS(BaseFileInfo)

public:
    enum Type
    {
        DOCUMENT = 0x01,
        FOLDER = 0x02,
        NAVIGATOR = 0x04, ///< The entry that leads to the parent folder.
        LINK = 0x08,
        BROKEN_LINK = 0x10,
        HIDDEN = 0x20,
        REMOTE = 0x40
    };

    /// How BaseList::description() words its text.
    enum DescriptionFlag
    {
        SAY_THIS = 0x1, ///< "This File" in place of "One File".
        LOWER_CASE = 0x2
    };

    template <typename T>
    class BaseList;

    /// Drag data of this type is an XML document: a "FileInfoList" of "FileInfo" elements.
    static inline const QString mimeType = QStringLiteral("internal/file-info-list");

    explicit BaseFileInfo(const File& file = File(), int type = 0);
    explicit BaseFileInfo(const QXmlStreamAttributes& attributes);
    explicit BaseFileInfo(const QDomElement& element) : BaseFileInfo(_attributesOf(element)) {}

    /// Returns the record of @p file with its type flags and details as the disk has them now.
    /// Safe in any thread.
    [[nodiscard]] static BaseFileInfo fromDisk(const File& file);

    virtual ~BaseFileInfo() = default;
    BaseFileInfo(const BaseFileInfo&) = default;
    BaseFileInfo(BaseFileInfo&&) = default;
    BaseFileInfo& operator=(const BaseFileInfo&) = default;
    BaseFileInfo& operator=(BaseFileInfo&&) = default;

    /// In XML a record is a "FileInfo" element with attributes alone, which long lists stream without a DOM.
    [[nodiscard]] virtual QXmlStreamAttributes xmlAttributes() const;
    [[nodiscard]] QDomElement domElement(QDomDocument& document) const;
    void write(XmlWriter& writer) const;

    /// Records compare by name, then by their Type flags; what a derived record adds to type() does not
    /// count.
    bool operator==(const BaseFileInfo& other) const;
    bool operator<(const BaseFileInfo& other) const;
    [[nodiscard]] const QString& hashKey() const { return m_file; }

    [[nodiscard]] const File& file() const { return m_file; }
    [[nodiscard]] bool hasAlias() const { return !m_alias.isEmpty(); }
    [[nodiscard]] const QString& alias() const { return m_alias; }

    /// The Type flags. They fit in the low byte, and derived records add their own above it.
    [[nodiscard]] virtual int type() const { return m_type; }
    [[nodiscard]] int location() const { return m_type & REMOTE; }
    [[nodiscard]] bool isLocal() const { return !isRemote(); }
    [[nodiscard]] bool isRemote() const { return m_type & REMOTE; }
    [[nodiscard]] bool isDocument() const { return m_type & DOCUMENT; }
    [[nodiscard]] bool isFolder() const { return m_type & FOLDER; }
    [[nodiscard]] bool isNavigator() const { return m_type & NAVIGATOR; }
    [[nodiscard]] bool isLink() const { return m_type & LINK; }
    [[nodiscard]] bool isBrokenLink() const { return m_type & BROKEN_LINK; }
    [[nodiscard]] bool isHidden() const { return m_type & HIDDEN; }
    [[nodiscard]] QString typeString() const;

    [[nodiscard]] qint64 size() const { return m_size; }
    /// Seconds since the epoch; -1 when unknown.
    [[nodiscard]] qint64 lastModified() const { return m_lastModified; }
    [[nodiscard]] bool modifiedBefore(qint64 time) const
    {
        return m_lastModified >= 0 && m_lastModified < time;
    }
    [[nodiscard]] const QString& user() const { return m_user; }
    [[nodiscard]] const QString& group() const { return m_group; }
    [[nodiscard]] QFile::Permissions permissions() const { return m_permissions; }
    /// Ten characters, such as "drwxr-xr-x".
    [[nodiscard]] QString permissionsString() const;

    virtual void setFile(const File& file) { m_file = file; }
    void setAlias(const QString& alias) { m_alias = alias; }

    void setType(int type) { m_type = type; }
    void setLocal() { _setTypeFlags(REMOTE, false); }
    void setRemote() { _setTypeFlags(REMOTE, true); }
    void setIsDocument() { m_type = (m_type & ~(FOLDER | NAVIGATOR)) | DOCUMENT; }
    void setIsFolder() { m_type = (m_type & ~DOCUMENT) | FOLDER; }
    void setIsNavigator() { m_type = (m_type & ~DOCUMENT) | FOLDER | NAVIGATOR; }
    void setIsLink(bool on = true) { _setTypeFlags(LINK, on); }
    /// A broken link is a link, and stays one when it is no longer broken.
    void setIsBrokenLink(bool on = true) { _setTypeFlags(on ? LINK | BROKEN_LINK : BROKEN_LINK, on); }
    void setIsHidden(bool on = true) { _setTypeFlags(HIDDEN, on); }

    void setSize(qint64 size) { m_size = size; }
    void setLastModified(qint64 time) { m_lastModified = time; }
    void setUser(const QString& user) { m_user = user; }
    void setGroup(const QString& group) { m_group = group; }
    void setPermissions(QFile::Permissions permissions) { m_permissions = permissions; }
    /// Takes the kind and the permissions from a text such as "drwxr-xr-x".
    void setPermissions(const QString& text);

    /// Reads the details (size, time, owner, group, permissions) from the disk. The type stays.
    virtual void update();
    /// Takes the details of @p other. Name, alias and type stay.
    void updateFrom(const BaseFileInfo& other);

protected:
    [[nodiscard]] static QXmlStreamAttributes _attributesOf(const QDomElement& element);

private:
    void _setTypeFlags(int flags, bool on) { m_type = on ? m_type | flags : m_type & ~flags; }
    void _setDetails(const FileDetails& details);

    /// Describes @p count records that all have the flags @p commonType.
    static QString _description(qsizetype count, int commonType, bool hasNavigator, int flags);

    File m_file;
    QString m_alias;
    QString m_user;
    QString m_group;
    qint64 m_size = 0;
    qint64 m_lastModified = -1;
    int m_type = 0;
    QFile::Permissions m_permissions;
};

/// A list of records that can say in a few words what it holds.
template <typename T>
class BaseFileInfo::BaseList : public QList<T>
{
public:
    using QList<T>::QList;
    BaseList() = default;
    BaseList(QList<T> records) : QList<T>(std::move(records)) {}

    /// Returns a text such as "One Folder" or "3 Files". @p flags combines DescriptionFlag values.
    [[nodiscard]] QString description(int flags = 0) const
    {
        int commonType = ~0;
        for (const T& record : *this)
            commonType &= record.type();
        return _description(this->size(), commonType, std::ranges::any_of(*this, &T::isNavigator), flags);
    }
};

/// Writes one line for traces, such as "/tmp (folder link, local)".
QTextStream& operator<<(QTextStream& out, const BaseFileInfo& record);

#pragma once

#include "files/BaseFileInfo.h"

/// An entry of the places panel: a file record, and how the panel treats it.
class LocalFileInfo : public BaseFileInfo
{
public:
    enum Flag
    {
        READ_ONLY = 0x1, ///< Cannot be edited or removed.
        HIDDEN = 0x2,    ///< Shown only when all entries are.
        SEPARATOR = 0x4  ///< A line between entries; has no file.
    };

    class List;

    LocalFileInfo() = default;
    explicit LocalFileInfo(const BaseFileInfo& record) : BaseFileInfo(record) {}
    explicit LocalFileInfo(const QDomElement& element);

    [[nodiscard]] QXmlStreamAttributes xmlAttributes() const override;

    /// Also compares the aliases and the flags.
    bool operator==(const LocalFileInfo& other) const;

    [[nodiscard]] int flags() const { return m_flags; }
    [[nodiscard]] bool hasFlag(int flag) const { return m_flags & flag; }
    void setFlags(int flags) { m_flags = flags; }
    void setFlag(int flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

private:
    int m_flags = 0;
};

/// The entries of the places panel, stored as one "FileInfoList" element.
class LocalFileInfo::List : public QList<LocalFileInfo>
{
public:
    using QList::QList;
    List() = default;

    /// Reads the records among the children of @p element. One without a file is a separator.
    explicit List(const QDomElement& element);

    /// Returns the list's element; the caller puts it into @p document.
    [[nodiscard]] QDomElement domElement(QDomDocument& document) const;
};

#pragma once

#include "files/BaseFileInfo.h"
#include "foundation/Counter.h"

/// A file record with what cvs has said about the file, and when.
class FileInfo : public BaseFileInfo, private Counter
{
public:
    enum StatusFlag
    {
        UNKNOWN = 0,
        UP_TO_DATE = 0x001,
        LOCALLY_MODIFIED = 0x002,
        LOCALLY_ADDED = 0x004,
        LOCALLY_REMOVED = 0x008,
        REMOTELY_MODIFIED = 0x010,
        REMOTELY_ADDED = 0x020,
        REMOTELY_REMOVED = 0x040,
        MERGE = 0x080,
        CONFLICT = 0x100
    };
    Q_DECLARE_FLAGS(Status, StatusFlag)

    using List = BaseList<FileInfo>;

    /// type() holds the status this many bits up, above the flags of the base.
    static constexpr int statusShift = 8;
    static constexpr int baseTypeMask = (1 << statusShift) - 1;

    explicit FileInfo(const File& file = File(), int type = 0, Status status = UNKNOWN);

    /// Takes over a record whose details have been read already, such as an entry of a listing.
    explicit FileInfo(const BaseFileInfo& record);

    explicit FileInfo(const QXmlStreamAttributes& attributes);
    explicit FileInfo(const QDomElement& element) : FileInfo(_attributesOf(element)) {}

    [[nodiscard]] QXmlStreamAttributes xmlAttributes() const override;

    [[nodiscard]] int type() const override { return baseType() | (m_status.toInt() << statusShift); }
    [[nodiscard]] int baseType() const { return BaseFileInfo::type(); }

    [[nodiscard]] Status status() const { return m_status; }
    void setStatus(Status status) { m_status = status; }
    [[nodiscard]] static QString statusText(Status status);

    /// When the record, not the file, was made; in seconds since the epoch.
    [[nodiscard]] qint64 creation() const { return m_creation; }
    void setCreation(qint64 time) { m_creation = time; }

    /// Whether the details still have to be read. They are read once for each name.
    [[nodiscard]] bool needsRefresh() const { return m_needsRefresh; }
    void setNeedsRefresh(bool on) { m_needsRefresh = on; }

    void setFile(const File& file) override;

    /// Both do nothing unless needsRefresh().
    void update() override;
    void updateFrom(const FileInfo& other);

private:
    qint64 m_creation;
    Status m_status;
    bool m_needsRefresh = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileInfo::Status)

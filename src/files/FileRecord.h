#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"
#include "foundation/TimeStamp.h"

#include <QList>
#include <QMap>
#include <QTextStream>

/// A remembered file: its name, when it was last used, and any named properties. Records are equal,
/// and ordered, by their names alone.
class FileRecord : private Counter
{
public:
    using List = QList<FileRecord>;

    /// Values by FilePropertyRegistry id.
    using PropertyMap = QMap<int, QString>;

    struct SameFileFTor
    {
        explicit SameFileFTor(const File& wanted) : file(wanted) {}
        bool operator()(const FileRecord& record) const { return record.file() == file; }

        File file;
    };

    struct InvalidFTor
    {
        bool operator()(const FileRecord& record) const { return !record.isValid(); }
    };

    explicit FileRecord(const File& file = File(), const TimeStamp& time = TimeStamp::now());

    bool operator==(const FileRecord& other) const { return m_file == other.m_file; }
    bool operator<(const FileRecord& other) const { return m_file < other.m_file; }
    [[nodiscard]] const QString& hashKey() const { return m_file; }

    [[nodiscard]] const File& file() const { return m_file; }
    void setFile(const QString& file) { m_file = File(file); }

    /// The last access, in seconds since the epoch.
    [[nodiscard]] qint64 time() const { return m_time; }
    void setTime(const TimeStamp& time) { m_time = time.unixTime(); }

    /// Kept and stored for the record's user; they mean nothing here.
    [[nodiscard]] unsigned flags() const { return m_flags; }
    void setFlags(unsigned flags) { m_flags = flags; }

    /// False once a check has found the file missing, or listed twice.
    [[nodiscard]] bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

    FileRecord& addProperty(const QString& name, const QString& value);
    FileRecord& addProperty(int id, const QString& value);
    [[nodiscard]] bool hasProperty(const QString& name) const;
    [[nodiscard]] bool hasProperty(int id) const { return m_properties.contains(id); }
    [[nodiscard]] QString property(const QString& name) const;
    [[nodiscard]] QString property(int id) const { return m_properties.value(id); }
    [[nodiscard]] const PropertyMap& properties() const { return m_properties; }

private:
    File m_file;
    PropertyMap m_properties;
    qint64 m_time;
    unsigned m_flags = 0;
    bool m_valid = true;
};

/// Writes the name, then a line for each property; for traces.
QTextStream& operator<<(QTextStream& out, const FileRecord& record);

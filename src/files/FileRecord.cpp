#include "files/FileRecord.h"

#include "files/FilePropertyRegistry.h"

FileRecord::FileRecord(const File& file, const TimeStamp& time)
    : Counter("FileRecord"), m_file(file), m_time(time.unixTime())
{}

FileRecord& FileRecord::addProperty(const QString& name, const QString& value)
{
    return addProperty(FilePropertyRegistry::get(name), value);
}

FileRecord& FileRecord::addProperty(int id, const QString& value)
{
    m_properties.insert(id, value);
    return *this;
}

bool FileRecord::hasProperty(const QString& name) const
{
    return hasProperty(FilePropertyRegistry::get(name));
}

QString FileRecord::property(const QString& name) const
{
    return property(FilePropertyRegistry::get(name));
}

QTextStream& operator<<(QTextStream& out, const FileRecord& record)
{
    out << record.file();
    for (const auto& [id, value] : record.properties().asKeyValueRange())
        out << "\n  " << id << " (" << FilePropertyRegistry::get(id) << "): " << value;
    return out;
}

#include "files/FileRecordStore.h"

#include "files/XmlFileRecord.h"
#include "foundation/DebugOutput.h"
#include "foundation/ResourceFile.h"

#include <algorithm>
#include <utility>

namespace {

bool differs(const FileRecord::List& first, const FileRecord::List& second)
{
    return !std::ranges::equal(first, second, [](const FileRecord& a, const FileRecord& b) {
        return a == b && a.time() == b.time() && a.flags() == b.flags() && a.properties() == b.properties();
    });
}

} // namespace

bool FileRecordStore::setTagName(const QString& tagName)
{
    return std::exchange(m_tagName, tagName) != tagName;
}

bool FileRecordStore::setFile(const File& file)
{
    if (file.localName().startsWith(u'.'))
        file.setHidden();
    return std::exchange(m_file, file) != file;
}

std::optional<FileRecord::List> FileRecordStore::read() const
{
    if (m_tagName.isEmpty() || !m_file.exists())
        return std::nullopt;

    ResourceFile resources(m_file);
    const QDomElement element = resources.read(m_tagName);
    if (!element.isNull())
        return XmlFileRecord::List(element);

    if (!resources.error().message().isEmpty())
        DebugOutput::trace(1, resources.error());
    return std::nullopt;
}

bool FileRecordStore::write(const FileRecord::List& records) const
{
    if (m_tagName.isEmpty())
        return false;
    if (const auto stored = read(); stored && !differs(*stored, records))
        return true;

    QDomDocument document;
    return ResourceFile(m_file).replace(XmlFileRecord::List(records).domElement(document, m_tagName));
}

#include "files/XmlFileList.h"

#include "files/XmlFileRecord.h"
#include "foundation/DebugOutput.h"
#include "foundation/ListMerge.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"

XmlFileList::XmlFileList(QObject* parent) : FileList(parent), m_store(XmlFileRecord::fileListTag)
{
    DebugOutput::write("XmlFileList::XmlFileList.\n");
    Singleton::followSaving(this, &XmlFileList::_saveConfiguration);
    Singleton::followConfiguration(this, &XmlFileList::_updateConfiguration);
}

void XmlFileList::setTagName(const QString& tagName)
{
    if (!m_store.setTagName(tagName))
        return;
    clear();
    read();
}

bool XmlFileList::read(const File& file)
{
    DebugOutput::write("XmlFileList::read.\n");
    if (!file.isEmpty())
        m_store.setFile(file);

    const auto stored = m_store.read();
    m_synced.emplace(records(), stored.value_or(FileRecord::List()));
    if (!stored)
        return false;

    for (const FileRecord& record : *stored)
        _add(record, true, false);
    m_synced->first = records();
    emit contentsChanged();
    return true;
}

bool XmlFileList::write(const File& file)
{
    DebugOutput::write("XmlFileList::write.\n");
    if (!file.isEmpty() && m_store.setFile(file))
        m_synced.reset();

    // Another instance may have added or removed records since: they stay added or removed.
    if (m_synced) {
        const FileRecord::List ours = records();
        const FileRecord::List merged = ListMerge::merged(
            ours, m_synced->first, m_store.read().value_or(FileRecord::List()), m_synced->second,
            [](const FileRecord& record) { return QString(record.file()); });
        if (merged != ours)
            set(merged);
    }
    const bool written = m_store.write(records());
    m_synced.emplace(records(), records());
    return written;
}

void XmlFileList::_updateConfiguration()
{
    DebugOutput::write("XmlFileList::_updateConfiguration.\n");
    const Options& options = OptionStore::get();
    if (options.contains("RC_FILE"))
        _setDBFile(options.text("RC_FILE"));
    if (options.contains("DB_SIZE"))
        _setMaxSize(options.get<int>("DB_SIZE"));
}

void XmlFileList::_saveConfiguration()
{
    DebugOutput::write("XmlFileList::_saveConfiguration.\n");
    write();
}

void XmlFileList::_setDBFile(const File& file)
{
    DebugOutput::trace(1, "XmlFileList::_setDBFile - file: ", file);

    // Reading the same file again would bring back what the user has removed.
    if (m_store.setFile(file))
        read();
}

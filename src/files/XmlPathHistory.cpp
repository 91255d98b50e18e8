/*
 * Keeps a path history in step with one element of a file, by way of m_store. A configuration
 * change sets the size, the saving switch and the file; a new file or a new tag name leads to a
 * read, and a request to save leads to a write. Without a tag name, read() and write() give up at
 * their first test.
 */
#include "files/XmlPathHistory.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"

XmlPathHistory::XmlPathHistory(QObject* parent) : PathHistory(parent)
{
    DebugOutput::write("XmlPathHistory::XmlPathHistory.\n");
    Singleton::followSaving(this, &XmlPathHistory::_saveConfiguration);
    Singleton::followConfiguration(this, &XmlPathHistory::_updateConfiguration);
}

void XmlPathHistory::setTagName(const QString& tagName)
{
    if (!m_store.setTagName(tagName))
        return;
    // The old records must go first, because a read that finds nothing leaves the list as it is.
    clear();
    read();
}

bool XmlPathHistory::read(const File& file)
{
    DebugOutput::write("XmlPathHistory::read.\n");
    if (m_store.tagName().isEmpty()) {
        DebugOutput::trace(1, "XmlPathHistory::read - tag name is empty");
        return false;
    }
    if (!m_saveHistory)
        return false;

    if (!file.isEmpty())
        m_store.setFile(file);

    const auto stored = m_store.read();
    if (stored)
        setPathList(*stored);
    return stored.has_value();
}

bool XmlPathHistory::write(const File& file)
{
    DebugOutput::write("XmlPathHistory::write.\n");
    if (m_store.tagName().isEmpty()) {
        DebugOutput::trace(1, "XmlPathHistory::write - tag name is empty");
        return false;
    }

    if (!file.isEmpty())
        m_store.setFile(file);

    // Turning saving off also forgets what was saved.
    return m_store.write(m_saveHistory ? pathList() : FileRecord::List());
}

void XmlPathHistory::_updateConfiguration()
{
    DebugOutput::write("XmlPathHistory::_updateConfiguration.\n");
    const Options& options = OptionStore::get();
    if (options.contains("HISTORY_SIZE"))
        _setMaxSize(options.get<int>("HISTORY_SIZE"));
    if (options.contains("SAVE_HISTORY"))
        m_saveHistory = options.get<bool>("SAVE_HISTORY");
    // The file comes last: _setDBFile() may read at once, and that read gives up unless
    // m_saveHistory is already true.
    if (options.contains("RC_FILE"))
        _setDBFile(options.text("RC_FILE"));
}

void XmlPathHistory::_saveConfiguration()
{
    DebugOutput::write("XmlPathHistory::_saveConfiguration.\n");
    write();
}

void XmlPathHistory::_setDBFile(const File& file)
{
    DebugOutput::trace(1, "XmlPathHistory::_setDBFile - file: ", file);
    if (m_store.setFile(file))
        read();
}

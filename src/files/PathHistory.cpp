#include "files/PathHistory.h"

#include "foundation/DebugOutput.h"

#include <algorithm>

PathHistory::PathHistory(QObject* parent) : QObject(parent), Counter("PathHistory")
{
    DebugOutput::write("PathHistory::PathHistory.\n");
}

void PathHistory::add(const FileRecord& record)
{
    DebugOutput::trace(1, "PathHistory::add - ", record);
    if (record.file().isEmpty())
        return;

    if (!m_records.isEmpty() && m_records.at(m_index) == record) {
        m_records[m_index] = record;
        return;
    }

    m_records = m_records.mid(0, m_index + 1) << record;
    m_index = m_records.size() - 1;
    emit contentsChanged();
}

void PathHistory::setPathList(const FileRecord::List& records)
{
    DebugOutput::write("PathHistory::setPathList.\n");
    m_records = records;
    m_records.erase(std::unique(m_records.begin(), m_records.end()), m_records.end());
    m_index = std::max<qsizetype>(m_records.size() - 1, 0);
    emit contentsChanged();
}

void PathHistory::remove(qsizetype index)
{
    DebugOutput::write("PathHistory::remove.\n");
    if (index < 0 || index >= m_records.size())
        return;

    m_records.removeAt(index);
    if (index < m_index || m_index == m_records.size())
        m_index = std::max<qsizetype>(m_index - 1, 0);

    // Of two records of one directory, the current one is kept.
    if (index > 0 && index < m_records.size() && m_records.at(index - 1) == m_records.at(index)) {
        const qsizetype merged = m_index == index ? index - 1 : index;
        m_records.removeAt(merged);
        if (merged < m_index)
            --m_index;
    }
    emit contentsChanged();
}

void PathHistory::clear()
{
    DebugOutput::write("PathHistory::clear.\n");
    m_records.clear();
    m_index = 0;
    emit contentsChanged();
}

File PathHistory::selectPath(qsizetype index)
{
    DebugOutput::write("PathHistory::selectPath.\n");
    if (m_records.isEmpty())
        return {};

    m_index = std::clamp<qsizetype>(index, 0, m_records.size() - 1);
    return m_records.at(m_index).file();
}

FileRecord::List PathHistory::pathList() const
{
    return m_maxSize > 0 && m_records.size() > m_maxSize ? m_records.last(m_maxSize) : m_records;
}

void PathHistory::_setMaxSize(int maxSize)
{
    DebugOutput::write("PathHistory::_setMaxSize.\n");
    m_maxSize = maxSize;
}

#pragma once

#include <QPersistentModelIndex>

/// The cell under the pointer, which stays with its row when the rows move.
class HoverIndex
{
public:
    [[nodiscard]] QModelIndex get() const { return m_index; }

    /// Returns whether that is a change. Leaving a row that has meanwhile been removed is one.
    bool set(const QModelIndex& index)
    {
        if (m_index == index && m_wasValid == index.isValid())
            return false;
        m_index = index;
        m_wasValid = index.isValid();
        return true;
    }

private:
    QPersistentModelIndex m_index;
    bool m_wasValid = false;
};

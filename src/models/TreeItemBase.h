#pragma once

#include "foundation/Counter.h"

#include <QtGlobal>

/// Gives each node of every tree model an id that no other node of the process has. Roots have the id 0.
class TreeItemBase : private Counter
{
public:
    Q_DISABLE_COPY_MOVE(TreeItemBase)

    [[nodiscard]] quint32 id() const { return m_id; }

protected:
    explicit TreeItemBase(bool isRoot);
    ~TreeItemBase() = default;

private:
    quint32 m_id;
};

/*
 * Finds the neighbours of a cell from the model's structure and, in a tree view, from which rows
 * are expanded. Without a tree, _lastColumn() is 0 and _isOpen() is false, so the same steps walk
 * a plain list.
 */
#include "views/CellWalk.h"

#include <QTreeView>

CellWalk::CellWalk(const QAbstractItemView& view)
    : m_model(*view.model()), m_tree(qobject_cast<const QTreeView*>(&view))
{}

QModelIndex CellWalk::first() const
{
    return m_model.index(0, 0);
}

QModelIndex CellWalk::last() const
{
    return _lastCellFrom(m_model.index(m_model.rowCount() - 1, 0));
}

QModelIndex CellWalk::after(const QModelIndex& cell) const
{
    if (cell.column() < _lastColumn(cell.parent()))
        return cell.siblingAtColumn(cell.column() + 1);

    QModelIndex row = cell.siblingAtColumn(0);
    if (_isOpen(row))
        return m_model.index(0, 0, row);
    // After the last child, the walk goes on at the next row of the nearest ancestor that has one.
    // Past the last top-level row, the parent is invalid and the loop ends.
    for (; row.isValid(); row = row.parent()) {
        if (const QModelIndex next = row.siblingAtRow(row.row() + 1); next.isValid())
            return next;
    }
    return {};
}

QModelIndex CellWalk::before(const QModelIndex& cell) const
{
    if (m_tree && cell.column() > 0)
        return cell.siblingAtColumn(cell.column() - 1);
    if (cell.row() > 0)
        return _lastCellFrom(cell.sibling(cell.row() - 1, 0));

    // The cell before a first child is the last one of its parent's row. In the first top-level
    // row the parent is invalid, and so is the result.
    const QModelIndex parent = cell.parent();
    return parent.siblingAtColumn(_lastColumn(parent.parent()));
}

QString CellWalk::text(const QModelIndex& cell) const
{
    return m_tree && m_tree->isColumnHidden(cell.column()) ? QString() : cell.data().toString();
}

int CellWalk::_lastColumn(const QModelIndex& parent) const
{
    return m_tree ? m_model.columnCount(parent) - 1 : 0;
}

bool CellWalk::_isOpen(const QModelIndex& row) const
{
    return m_tree && m_tree->isExpanded(row) && m_model.rowCount(row) > 0;
}

QModelIndex CellWalk::_lastCellFrom(QModelIndex row) const
{
    while (_isOpen(row))
        row = m_model.index(m_model.rowCount(row) - 1, 0, row);
    return row.siblingAtColumn(_lastColumn(row.parent()));
}

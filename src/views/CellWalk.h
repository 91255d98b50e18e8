#pragma once

#include <QModelIndex>

class QAbstractItemView;
class QTreeView;

/// Steps through the cells of a view in reading order. In a tree view that is every column, and the children
/// of expanded rows; in any other view, the first column of the top level.
///
/// A step beyond either end, or from an invalid index, gives an invalid index.
class CellWalk
{
public:
    /// The view must have a model.
    explicit CellWalk(const QAbstractItemView& view);

    [[nodiscard]] QModelIndex first() const;
    [[nodiscard]] QModelIndex last() const;
    [[nodiscard]] QModelIndex after(const QModelIndex& cell) const;
    [[nodiscard]] QModelIndex before(const QModelIndex& cell) const;

    /// Returns the text that the user sees in @p cell: none in a hidden column.
    [[nodiscard]] QString text(const QModelIndex& cell) const;

private:
    [[nodiscard]] int _lastColumn(const QModelIndex& parent) const;
    [[nodiscard]] bool _isOpen(const QModelIndex& row) const;
    [[nodiscard]] QModelIndex _lastCellFrom(QModelIndex row) const;

    const QAbstractItemModel& m_model;
    const QTreeView* m_tree;
};

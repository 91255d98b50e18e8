#include "models/ItemModel.h"

#include "foundation/DebugOutput.h"

#include <algorithm>
#include <vector>

ItemModel::ItemModel(QObject* parent) : QAbstractItemModel(parent)
{
    DebugOutput::write("ItemModel::ItemModel.\n");
}

void ItemModel::sort(int column, Qt::SortOrder order)
{
    DebugOutput::trace(1, "ItemModel::sort - column: ", column, " order: ", static_cast<int>(order));
    m_sortColumn = column;
    m_sortOrder = order;
    m_sorting = true;
    _changeRows([this] { _resort(); });
    m_sorting = false;
}

void ItemModel::resort()
{
    sort(m_sortColumn, m_sortOrder);
}

QModelIndexList ItemModel::indexes(int column, const QModelIndex& parent) const
{
    QModelIndexList all;
    _appendIndexes(all, column, parent);
    return all;
}

QModelIndexList ItemModel::heldRows() const
{
    QModelIndexList rows = persistentIndexList();
    rows.removeIf([](const QModelIndex& index) { return index.column() != 0; });
    // Two views may hold on to the same row.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ItemModel::_appendIndexes(QModelIndexList& all, int column, const QModelIndex& parent) const
{
    for (int row = 0, count = rowCount(parent); row < count; ++row) {
        if (const QModelIndex cell = index(row, column, parent); cell.isValid())
            all.append(cell);
        // Children hang below the first column only.
        _appendIndexes(all, column, index(row, 0, parent));
    }
}

void ItemModel::_changeRows(const std::function<void()>& change)
{
    // The hint says that the columns stay put, so selection models follow each row and not each cell.
    emit layoutAboutToBeChanged({}, VerticalSortHint);

    m_rewrittenRows.reset();
    const QModelIndexList before = persistentIndexList();
    std::vector<RowId> ids(before.size());
    std::ranges::transform(before, ids.begin(), [this](const QModelIndex& index) { return _idOf(index); });

    change();

    // Calls @p move with each held index whose row is elsewhere now, and with where it is.
    const auto forEachMoved = [&](const auto& move) {
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (const QModelIndex now = _indexOf(ids[i], before[i].column()); now != before[i])
                move(before[i], now);
        }
    };
    if (_indexesNameTheirRows()) {
        // No index can take the place of another, so each moves by itself. A list would first take every
        // index out of the model's table, and then put them back one by one.
        forEachMoved(
            [this](const QModelIndex& from, const QModelIndex& to) { changePersistentIndex(from, to); });
    } else {
        QModelIndexList from;
        QModelIndexList to;
        forEachMoved([&](const QModelIndex& old, const QModelIndex& now) {
            from.append(old);
            to.append(now);
        });
        changePersistentIndexList(from, to);
    }

    emit layoutChanged({}, VerticalSortHint);
    m_rewrittenRows.reset();
}

void ItemModel::_resort()
{
    _sort(m_sortColumn, m_sortOrder);
}

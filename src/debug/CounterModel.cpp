/*
 * Supplies the cells, headings and order of the counter list, with one CounterPair for each row.
 */
#include "debug/CounterModel.h"

QVariant CounterModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index) || role != Qt::DisplayRole)
        return {};

    const CounterPair& row = valueAt(index);
    return index.column() == NAME ? QVariant(row.name) : QVariant(row.objects);
}

QVariant CounterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The order must follow the Column enumeration; value() gives an invalid QVariant for a
    // section outside the list.
    return QVariantList{tr("Name"), tr("Counts")}.value(section);
}

void CounterModel::_sort(int column, Qt::SortOrder order)
{
    const auto less = [column](const CounterPair& first, const CounterPair& second) {
        return column == NAME ? first.name < second.name : first.objects < second.objects;
    };
    _sortValues([&](const CounterPair& first, const CounterPair& second) {
        // Descending order swaps the arguments instead of negating the result: for two counts of
        // 3, a negated "less" would be true both ways, which is no valid ordering for a sort.
        return order == Qt::AscendingOrder ? less(first, second) : less(second, first);
    });
}

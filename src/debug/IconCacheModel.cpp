/*
 * Presents the cached icons as rows of name, files and sizes. Both data() and _sort() take their
 * text from textOf(), so the rows are ordered by just what the user reads.
 */
#include "debug/IconCacheModel.h"

namespace {

using Entry = Base::IconCache::Pair;

QString textOf(const Entry& entry, int column)
{
    const auto& [name, item] = entry;
    if (column == IconCacheModel::ICON)
        return name;
    // One path to a line, so an icon with several files makes a cell of several lines.
    if (column == IconCacheModel::FILES)
        return item.files().join('\n');

    QStringList sizes;
    // Two sizes read "16x16, 32x32"; an icon that reports none leaves the cell empty.
    for (const QSize& size : item.availableSizes())
        sizes.append(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    return sizes.join(", ");
}

} // namespace

QVariant IconCacheModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index))
        return {};
    if (role == Qt::DisplayRole)
        return textOf(valueAt(index), index.column());
    if (role == Qt::DecorationRole && index.column() == ICON)
        return QIcon(valueAt(index).second);
    return {};
}

QVariant IconCacheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QVariantList{tr("Icon"), tr("Files"), tr("Sizes")}.value(section);
}

void IconCacheModel::_sort(int column, Qt::SortOrder order)
{
    _sortValues([&](const Entry& first, const Entry& second) {
        // Sizes are compared as text too, so "128x128" comes before "16x16". Equal texts give 0,
        // and so false in either direction, as a sort needs.
        const int comparison = textOf(first, column).compare(textOf(second, column));
        return order == Qt::AscendingOrder ? comparison < 0 : comparison > 0;
    });
}

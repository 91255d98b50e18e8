/*
 * Turns row indexes into ranges and back. One way, the rows are sorted by parent and number, and
 * each run of neighbours becomes a range over all columns; the other way, each range that holds
 * column 0 is walked from top to bottom.
 */
#include "views/RowSelection.h"

#include <algorithm>
#include <tuple>
#include <vector>

QItemSelection RowSelection::of(const QModelIndexList& rows)
{
    struct Place
    {
        QModelIndex parent;
        int row;
    };
    std::vector<Place> places;
    places.reserve(rows.size());
    for (const QModelIndex& index : rows)
        places.push_back({index.parent(), index.row()});
    std::ranges::sort(places, {}, [](const Place& place) { return std::tie(place.parent, place.row); });

    QItemSelection selection;
    for (auto first = places.cbegin(); first != places.cend();) {
        // Finds the last row before a gap or another parent. Rows 2, 3, 3, 5 give the ranges 2 to
        // 3 and 5 to 5, as a duplicate is no gap.
        auto last = std::adjacent_find(first, places.cend(), [](const Place& place, const Place& next) {
            return next.parent != place.parent || next.row > place.row + 1;
        });
        // Without a gap the run reaches the end, and its last row is the one before, which can be
        // dereferenced.
        if (last == places.cend())
            --last;

        // The first row stands for all, so the rows must belong to one model.
        const QAbstractItemModel& model = *rows.first().model();
        const QModelIndex& parent = first->parent;
        selection.append({model.index(first->row, 0, parent),
                          model.index(last->row, model.columnCount(parent) - 1, parent)});
        first = last + 1;
    }
    return selection;
}

QModelIndexList RowSelection::rows(const QItemSelection& selection)
{
    QModelIndexList rows;
    for (const QItemSelectionRange& range : selection) {
        // A row may be split over several ranges, of which one holds its first column.
        if (!range.isValid() || range.left() > 0)
            continue;
        const QModelIndex parent = range.parent();
        for (int row = range.top(), last = range.bottom(); row <= last; ++row) {
            const QModelIndex index = range.model()->index(row, 0, parent);
            if (index.flags().testFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled))
                rows.append(index);
        }
    }
    return rows;
}

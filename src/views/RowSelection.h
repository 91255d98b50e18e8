#pragma once

#include <QItemSelection>

/// Conversions between rows and selections that take linear time. Qt's own, `selectedRows()` and selecting
/// with the `Rows` flag, look at every cell or compare each range with every other.
namespace RowSelection {

/// Returns the selection of the whole of @p rows, with neighbours merged into one range.
[[nodiscard]] QItemSelection of(const QModelIndexList& rows);

/// Returns the selectable cells of the first column that @p selection holds, range after range.
[[nodiscard]] QModelIndexList rows(const QItemSelection& selection);

} // namespace RowSelection

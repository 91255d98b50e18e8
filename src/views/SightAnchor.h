#pragma once

#include "models/ItemModel.h"

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>
#include <vector>

class ScrollObject;

/// Keeps what a view shows where it is while its ItemModel puts rows above it or takes them away: after each
/// edit but a sort, the first of the rows that were in sight that is still there begins where it began
/// within the view, as far as the scroll bar reaches, and a current row that was in sight stays so.
/// A view that shows its first row stays where it is, so that rows that come before it are seen.
class SightAnchor : public QObject
{
public:
    /// @p rowsInSight returns the rows that the view shows, the one to hold in place first, then the others
    /// in case it goes.
    SightAnchor(QAbstractItemView& view, std::function<QModelIndexList()> rowsInSight)
        : m_view(view), m_rowsInSight(std::move(rowsInSight))
    {}

    void setModel(QAbstractItemModel* model);

    /// Call this each time the view has laid out its rows and set its scroll bars.
    void restore();

private:
    /// A row that was in sight, and where it began within the view.
    struct Mark
    {
        QPersistentModelIndex row;
        int top = 0;
    };

    void _store();
    /// Scrolls by @p distance, or for a view that counts rows on its bar, to @p row with @p hint.
    void _scrollBy(int distance, const QModelIndex& row, QAbstractItemView::ScrollHint hint);
    [[nodiscard]] ScrollObject* _scroller() const;

    QAbstractItemView& m_view;
    std::function<QModelIndexList()> m_rowsInSight;
    QPointer<ItemModel> m_model;
    /// Kept from the first edit after the view laid out its rows until it does so again, as the rows go on
    /// moving with the edits in between.
    std::vector<Mark> m_marks;
    QPersistentModelIndex m_current; ///< Beside the marks, while it was in sight,
    int m_currentOverhang = 0;       ///< cut off at the end of the view by so many pixels.
    /// The row last held in place, which is held again by the next edits until the view is scrolled: in a
    /// grid the row that is first in sight changes with every row that comes above.
    QPersistentModelIndex m_held;
    int m_heldBarValue = 0;
};

#include "views/SightAnchor.h"

#include "widgets/ScrollObject.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QTreeView>

void SightAnchor::setModel(QAbstractItemModel* model)
{
    if (m_model)
        m_model->disconnect(this);
    m_marks.clear();
    m_current = QPersistentModelIndex();
    m_model = qobject_cast<ItemModel*>(model);
    if (m_model)
        connect(m_model, &ItemModel::layoutAboutToBeChanged, this, &SightAnchor::_store);
}

void SightAnchor::restore()
{
    const std::vector<Mark> marks = std::exchange(m_marks, {});
    const QPersistentModelIndex current = std::exchange(m_current, QPersistentModelIndex());
    const auto kept = std::ranges::find_if(marks, [](const Mark& mark) { return mark.row.isValid(); });
    if (kept == marks.end())
        return;
    if (const QRect now = m_view.visualRect(kept->row); !now.isNull() && now.top() != kept->top)
        _scrollBy(now.top() - kept->top, kept->row, QAbstractItemView::PositionAtTop);
    m_held = kept->row;
    m_heldBarValue = m_view.verticalScrollBar()->value();

    // Rows that come within sight push the others down as ever, but not the current row out of sight.
    const QRect shown = current.isValid() ? m_view.visualRect(current) : QRect();
    const int overhang = shown.bottom() - m_view.viewport()->rect().bottom();
    if (!shown.isNull() && (shown.top() < 0 || overhang > m_currentOverhang)) {
        _scrollBy(shown.top() < 0 ? shown.top() : std::min(shown.top(), overhang - m_currentOverhang),
                  current, QAbstractItemView::EnsureVisible);
    }
}

void SightAnchor::_store()
{
    // A sort puts every row elsewhere, and the view stays where it stands. The edits before it are laid out
    // first, as the marks that they left would follow their rows to their sorted places.
    if (m_model->isSorting()) {
        if (!m_marks.empty())
            std::ignore = m_view.indexAt({}); // which lays the rows out, and restores
        m_marks.clear();
        m_current = QPersistentModelIndex();
        return;
    }
    const QScrollBar* bar = m_view.verticalScrollBar();
    if (!m_marks.empty() || bar->value() == bar->minimum())
        return;
    QModelIndexList rows = m_rowsInSight();
    const auto isFirst = [this](const QModelIndex& row) {
        return row.row() == 0 && row.parent() == m_view.rootIndex();
    };
    if (std::ranges::any_of(rows, isFirst))
        return;

    // A glide on its way heads for the current row, which is to be shown where the glide ends.
    const QModelIndex current = m_view.currentIndex().siblingAtColumn(0);
    const ScrollObject* scroller = _scroller();
    if (scroller && scroller->isScrolling() && current.isValid())
        rows.prepend(current);
    else if (const QModelIndex held = m_held;
             bar->value() == m_heldBarValue && rows.contains(held) && rows.first() != current)
        rows.move(rows.indexOf(held), 0);
    for (const QModelIndex& row : std::as_const(rows))
        m_marks.push_back({row, m_view.visualRect(row).top()});

    // A row that the end of the view cuts off by a few pixels is in sight too: the view scrolls to show it
    // so.
    const QRect shown = m_view.visualRect(current);
    const int viewEnd = m_view.viewport()->rect().bottom();
    if (current.isValid() && shown.top() >= 0 && shown.top() <= viewEnd) {
        m_current = current;
        m_currentOverhang = std::max(0, shown.bottom() - viewEnd);
    }
}

void SightAnchor::_scrollBy(int distance, const QModelIndex& row, QAbstractItemView::ScrollHint hint)
{
    // A tree view that scrolls by rows counts them on its bar, and shows the first row in sight from its top.
    if (const auto* tree = qobject_cast<const QTreeView*>(&m_view);
        tree && tree->verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        m_view.scrollTo(row, hint);
        return;
    }
    QScrollBar* bar = m_view.verticalScrollBar();
    if (ScrollObject* scroller = _scroller())
        scroller->shift(bar, distance);
    else
        bar->setValue(bar->value() + distance);
}

ScrollObject* SightAnchor::_scroller() const
{
    return m_view.findChild<ScrollObject*>(QString(), Qt::FindDirectChildrenOnly);
}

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
    m_model = qobject_cast<ItemModel*>(model);
    if (m_model)
        connect(m_model, &ItemModel::layoutAboutToBeChanged, this, &SightAnchor::_store);
}

void SightAnchor::restore()
{
    const std::vector<Mark> marks = std::exchange(m_marks, {});
    const auto kept = std::ranges::find_if(marks, [](const Mark& mark) { return mark.row.isValid(); });
    if (kept == marks.end())
        return;
    const QRect now = m_view.visualRect(kept->row);
    if (now.isNull() || now.top() == kept->top)
        return;

    // A tree view that scrolls by rows counts them on its bar, and its first row in sight begins at the top.
    if (const auto* tree = qobject_cast<const QTreeView*>(&m_view);
        tree && tree->verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        m_view.scrollTo(kept->row, QAbstractItemView::PositionAtTop);
        return;
    }
    QScrollBar* bar = m_view.verticalScrollBar();
    const int distance = now.top() - kept->top;
    if (ScrollObject* scroller = _scroller())
        scroller->shift(bar, distance);
    else
        bar->setValue(bar->value() + distance);
}

void SightAnchor::_store()
{
    // A sort puts every row elsewhere, and the view stays where it stands. The edits before it are laid out
    // first, as the marks that they left would follow their rows to their sorted places.
    if (m_model->isSorting()) {
        if (!m_marks.empty())
            std::ignore = m_view.indexAt({}); // which lays the rows out, and restores
        m_marks.clear();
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
    const ScrollObject* scroller = _scroller();
    if (const QModelIndex current = m_view.currentIndex().siblingAtColumn(0);
        scroller && scroller->isScrolling() && current.isValid())
        rows.prepend(current);
    for (const QModelIndex& row : std::as_const(rows))
        m_marks.push_back({row, m_view.visualRect(row).top()});
}

ScrollObject* SightAnchor::_scroller() const
{
    return m_view.findChild<ScrollObject*>(QString(), Qt::FindDirectChildrenOnly);
}

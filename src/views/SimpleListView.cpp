/*
 * Fixes the width of a list by the widest size hint among its rows, when a model is set and after
 * each of its layout changes.
 */
#include "views/SimpleListView.h"

#include "views/SimpleListViewDelegate.h"

namespace {

/// Room for the frame and a scroll bar.
constexpr int extraWidth = 25;

} // namespace

SimpleListView::SimpleListView(QWidget* parent) : QListView(parent)
{
    itemDelegate()->deleteLater();
    setItemDelegate(new SimpleListViewDelegate(this));
}

void SimpleListView::setModel(QAbstractItemModel* model)
{
    // Otherwise the layout changes of the former model would go on resizing this view.
    disconnect(m_layoutChanged);
    QListView::setModel(model);
    if (!model)
        return;
    m_layoutChanged = connect(model, &QAbstractItemModel::layoutChanged, this, &SimpleListView::_adjustWidth);
    _adjustWidth();
}

void SimpleListView::_adjustWidth()
{
    int widest = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        widest = std::max(widest, sizeHintForIndex(model()->index(row, 0)).width());
    setFixedWidth(widest + extraWidth);
}

/*
 * Turns keys, mouse presses and drags into selections of rows, and sorts the model by the
 * indicator of a hidden header. A press is handled by what lies under it, a cell or the
 * background, and the state and rubber band it leaves behind decide whether mouseMoveEvent()
 * stretches the band, ignores the move or passes it to the base class, which may then call
 * startDrag(). m_anchor is the end of a Shift range that stays put, while the current index is the
 * end that moves. A change of the sort indicator runs sortByColumn() first and saveSortOrder()
 * after it.
 */
#include "views/IconView.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "views/RowSelection.h"
#include "views/SelectionBand.h"

#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Both startDrag() and _setDragPixmap() filter with this, so the picture leaves out cells that the
// drag does not carry.
bool isDraggable(const QModelIndex& index)
{
    return index.flags().testFlag(Qt::ItemIsDragEnabled);
}

} // namespace

IconView::IconView(QWidget* parent)
    : IconGridView(parent),
      Counter("IconView"),
      m_header(new QHeaderView(Qt::Horizontal, this)),
      m_band(new SelectionBand(*this)),
      m_finder(*this, "IconView"),
      m_selectionKeeper(*this),
      m_sortOptions(*m_header, "IconView")
{
    DebugOutput::write("IconView::IconView.\n");

    m_header->hide();
    // This comes before the connections below, so setting the initial order does not reach
    // sortByColumn() or saveSortOrder() through them.
    m_header->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    setSelectionBehavior(SelectRows);

    connect(m_header, &QHeaderView::sortIndicatorChanged, this, &IconView::sortByColumn);
    connect(m_header, &QHeaderView::sortIndicatorChanged, this, &IconView::saveSortOrder);
    connect(m_band, &SelectionBand::stretched, this, &IconView::_selectInBand);
    connect(&m_finder, &ItemFinder::matchFound, this, &IconView::matchFound);
    connect(&m_finder, &ItemFinder::noMatchFound, this, &IconView::noMatchFound);

    Singleton::followConfiguration(this, &IconView::_updateConfiguration);
}

void IconView::setModel(QAbstractItemModel* model)
{
    DebugOutput::write("IconView::setModel.\n");
    IconGridView::setModel(model);
    m_header->setModel(model);
    m_selectionKeeper.setModel(model);

    const int column = m_header->sortIndicatorSection();
    const Qt::SortOrder order = m_header->sortIndicatorOrder();
    const ItemModel* sorted = m_selectionKeeper.model();
    // A model that is already sorted this way is not sorted again. sortByColumn() does nothing
    // without a model, so an indicator that changed earlier takes effect here.
    if (sorted && (sorted->sortColumn() != column || sorted->sortOrder() != order))
        sortByColumn(column, order);
}

void IconView::setSortingEnabled(bool enabled)
{
    m_header->setSortIndicatorShown(enabled);
}

bool IconView::setOptionName(const QString& name)
{
    DebugOutput::trace(1, "IconView::setOptionName - value: ", name);
    return m_sortOptions.setName(name);
}

void IconView::sortByColumn(int column, Qt::SortOrder order)
{
    DebugOutput::trace(1, "IconView::sortByColumn - column: ", column, " order: ", static_cast<int>(order));
    if (model())
        model()->sort(column, order);
}

void IconView::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, CursorAction> moves{
        {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd},
        {Qt::Key_Left, MoveLeft},     {Qt::Key_Right, MoveRight},
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown}};
    if (!moves.contains(event->key()))
        return IconGridView::keyPressEvent(event);

    const QModelIndex target = moveCursor(moves[event->key()], event->modifiers());
    // With no cell to move to, the key is used up and the selection stays as it is.
    if (!target.isValid())
        return;

    // The selection can change without the anchor, as when ItemFinder selects a match. If the
    // anchor was row 2 and a search has selected row 7 alone, the anchor moves to 7 here, and
    // Shift with Right then selects 7 to 8 instead of 2 to 8.
    if (!_isSelected(m_anchor) && _isSelected(currentIndex()))
        m_anchor = currentIndex();

    if (event->modifiers().testFlag(Qt::ShiftModifier) && currentIndex().isValid() && m_anchor.isValid())
        _selectFromAnchorTo(target);
    else
        _selectAlone(target);
}

void IconView::mousePressEvent(QMouseEvent* event)
{
    _setHoverIndex({});
    m_pressPosition = event->position().toPoint();
    const QModelIndex index = indexAt(m_pressPosition);

    if (event->button() != Qt::LeftButton) {
        if (event->button() == Qt::RightButton && !index.isValid())
            clearSelection();
        IconGridView::mousePressEvent(event);
    } else if (index.isValid()) {
        _pressOnCell(event, index);
    } else {
        _pressOnBackground(event);
    }
}

void IconView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer = event->position().toPoint();
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        // A menu that opens during a press takes its release.
        m_band->finish();
    } else if (m_band->isVisible()) {
        return m_band->stretchTo(pointer);
    } else if (state() == DragSelectingState) {
        return; // The base class would replace the range from the anchor by a rectangle.
    }
    _setHoverIndex(indexAt(pointer), !m_isDragOver);
    IconGridView::mouseMoveEvent(event);
}

void IconView::mouseReleaseEvent(QMouseEvent* event)
{
    m_band->finish();
    IconGridView::mouseReleaseEvent(event);
}

void IconView::startDrag(Qt::DropActions supportedActions)
{
    DebugOutput::write("IconView::startDrag.\n");
    QModelIndexList indexes = selectedIndexes();
    indexes.removeIf(std::not_fn(isDraggable));
    QMimeData* data = indexes.isEmpty() ? nullptr : model()->mimeData(indexes);
    // Without draggable rows, or if the model offers no data for them, no QDrag is created at all.
    if (!data)
        return;

    _setHoverIndex({});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    _setDragPixmap(*drag);
    // This blocks until the drag ends. The result is not used: unlike the startDrag() of the base
    // class, this one removes no rows after a move.
    drag->exec(supportedActions, defaultDropAction());
}

void IconView::dragEnterEvent(QDragEnterEvent* event)
{
    DebugOutput::write("IconView::dragEnterEvent\n");
    m_isDragOver = acceptDrops() && event->isAccepted();
    IconGridView::dragEnterEvent(event);
}

void IconView::dragMoveEvent(QDragMoveEvent* event)
{
    DebugOutput::write("IconView::dragMoveEvent\n");
    // Once set, the flag holds until the drag leaves or drops. While it is set, the cell under the
    // pointer still becomes the hover index, but hovered() is not emitted for it.
    m_isDragOver = m_isDragOver || (acceptDrops() && event->isAccepted());
    _setHoverIndex(showDropIndicator() ? indexAt(event->position().toPoint()) : QModelIndex(), !m_isDragOver);
    IconGridView::dragMoveEvent(event);
}

void IconView::dragLeaveEvent(QDragLeaveEvent* event)
{
    DebugOutput::write("IconView::dragLeaveEvent\n");
    m_isDragOver = false;
    IconGridView::dragLeaveEvent(event);
}

void IconView::dropEvent(QDropEvent* event)
{
    m_isDragOver = false;
    IconGridView::dropEvent(event);
}

QModelIndexList IconView::selectedIndexes() const
{
    return selectionModel() ? RowSelection::rows(selectionModel()->selection()) : QModelIndexList();
}

bool IconView::_isSelected(const QModelIndex& index) const
{
    // The test for validity comes first because there is no selection model until a model is set;
    // an invalid index, such as an anchor whose row was removed, simply counts as not selected.
    return index.isValid() && selectionModel()->isSelected(index);
}

void IconView::_selectFromAnchorTo(const QModelIndex& index)
{
    // QItemSelection puts the two corners in order itself, so the target may lie before the
    // anchor: with the anchor at row 7 and the target at row 4, rows 4 to 7 are selected and all
    // others cleared.
    selectionModel()->select(QItemSelection(m_anchor, index),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index without touching the range that was just selected.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void IconView::_selectAlone(const QModelIndex& index)
{
    // With the anchor on the target, the range shrinks to that one row, and a later Shift extends
    // from here.
    m_anchor = index;
    _selectFromAnchorTo(index);
}

void IconView::_selectInBand(const QRect& rect)
{
    // Clearing first spares Qt the comparison of every old range with every new one.
    clearSelection();
    setSelection(rect, QItemSelectionModel::Select);
}

void IconView::_pressOnBackground(QMouseEvent* event)
{
    DebugOutput::write("IconView::mousePressEvent - single selection - rubberband mode.\n");
    if (!model())
        return;
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        clearSelection();
        m_anchor = QModelIndex();
    }
    m_band->start(m_pressPosition);
    IconGridView::mousePressEvent(event);
    // In this state mouseMoveEvent() keeps moves away from the base class even when the band is
    // not visible.
    setState(DragSelectingState);
}

void IconView::_pressOnCell(QMouseEvent* event, const QModelIndex& index)
{
    const bool extends = event->modifiers().testFlag(Qt::ShiftModifier);
    // The base class does not see this press, so it cannot replace the range with a selection of
    // its own. Shift without a selected anchor falls through to the plain press at the end.
    if (extends && _isSelected(m_anchor)) {
        DebugOutput::write("IconView::mousePressEvent - using anchor widget.\n");
        _selectFromAnchorTo(index);
        setState(DragSelectingState);
        return;
    }

    // What a press with Ctrl does is up to the selection mode.
    if (!extends &&
        ((dragEnabled() && _isSelected(index)) || event->modifiers().testFlag(Qt::ControlModifier))) {
        DebugOutput::write("IconView::mousePressEvent - single selection - drag mode.\n");
        // A press on a selected cell must not reduce the selection to that cell, or several rows
        // could never be dragged together. So _selectAlone() is not called here; only the anchor
        // moves.
        m_anchor = index;
        IconGridView::mousePressEvent(event);
        return;
    }

    DebugOutput::write("IconView::mousePressEvent - single selection.\n");
    // The base class goes first: it makes the cell current without scrolling another one under the pointer.
    QMouseEvent plain(event->type(), event->position(), event->globalPosition(), event->button(),
                      event->buttons(), Qt::NoModifier);
    // The copy carries no modifiers, so the base class treats a Shift press that has no usable
    // anchor like an ordinary click.
    IconGridView::mousePressEvent(&plain);
    _selectAlone(index);
    if (!dragEnabled())
        m_band->start(m_pressPosition);
    // DraggingState lets the base class call startDrag() once the pointer has moved far enough.
    // Without dragging, the same gesture stretches the band that was started above.
    setState(dragEnabled() ? DraggingState : DragSelectingState);
}

/// The picture holds the dragged cells that are in sight: for all of a long list it would be gigantic.
void IconView::_setDragPixmap(QDrag& drag) const
{
    QModelIndexList indexes = _indexesIn(viewport()->rect());
    indexes.removeIf([this](const QModelIndex& index) { return !_isSelected(index) || !isDraggable(index); });

    QRect bounds;
    // Cells at the edge count only with their visible part, so the picture is never larger than
    // the viewport. If no dragged cell is in sight, the drag goes on without a picture of its own.
    for (const QModelIndex& index : std::as_const(indexes))
        bounds |= visualRect(index) & viewport()->rect();
    if (bounds.isEmpty())
        return;

    // The pixmap is sized in device pixels but painted in logical ones: bounds of 200 by 100 at a
    // ratio of 2 need 400 by 200.
    QPixmap pixmap(bounds.size() * devicePixelRatio());
    pixmap.setDevicePixelRatio(devicePixelRatio());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // _paintCells() works in viewport coordinates, so the corner of the bounds has to be moved to
    // the origin of the pixmap.
    painter.translate(-bounds.topLeft());
    _paintCells(painter, indexes);
    painter.end();

    drag.setPixmap(pixmap);
    // The picture is held at the point of the press, so the cells appear to move along from where
    // they lay.
    drag.setHotSpot(m_pressPosition - bounds.topLeft());
}

void IconView::_updateConfiguration()
{
    DebugOutput::write("IconView::_updateConfiguration.\n");
    updateSortOrder();

    const Options& options = OptionStore::get();
    // Without the option, the pixmap size stays as it was.
    if (options.contains("ICON_VIEW_PIXMAP_SIZE")) {
        const int edge = options.get<int>("ICON_VIEW_PIXMAP_SIZE");
        _setPixmapSize({edge, edge});
    }
}

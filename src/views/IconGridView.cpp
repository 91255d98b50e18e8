/*
 * Shows the rows of a model as a grid of icons that scrolls. Changes of the model, the font or the
 * icon size only schedule a layout; doItemsLayout() then measures the cells that need it and has
 * the grid place them. Functions that must agree with the model read the grid through _grid(),
 * which first runs a layout that is still pending. The grid counts from the top left of the
 * contents, so _scrollOffset() is added to go from the viewport to the grid and subtracted to go
 * back.
 */
#include "views/IconGridView.h"

#include "foundation/DebugOutput.h"
#include "views/LongList.h"
#include "views/RowSelection.h"
#include "widgets/ScrollObject.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

QIcon iconOf(const QModelIndex& index)
{
    return index.data(Qt::DecorationRole).value<QIcon>();
}

/// Returns the value of @p bar nearest to its own that brings @p start to @p end into a viewport that ends
/// at @p viewEnd.
int revealing(const QScrollBar& bar, int start, int end, int viewEnd)
{
    if (start < 0)
        return bar.value() + start;
    // A cell from 50 to 230 in a viewport that ends at 199 needs min(50, 31), so 31 more. One from
    // 10 to 230 is too large to fit and moves by 10 only, which keeps its start in sight.
    if (end > viewEnd)
        return bar.value() + std::min(start, end - viewEnd);
    return bar.value();
}

void setExtent(QScrollBar& bar, int contents, int page, int singleStep)
{
    bar.setRange(0, std::max(0, contents - page));
    bar.setPageStep(page);
    bar.setSingleStep(singleStep);
}

} // namespace

IconGridView::IconGridView(QWidget* parent)
    : QAbstractItemView(parent), m_wrapper(font()), m_sightAnchor(*this, [this] { return _cellsInSight(); })
{
    (new ScrollObject(this))->setPageKeysMoveCurrent(true);
    setMouseTracking(true);
    // This only hides the bar. updateGeometries() still gives it a range and scrollTo() moves it,
    // which matters when a single column is wider than the view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling moves other cells under a pointer that rests, without any mouse event.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &IconGridView::_updateHoverIndex);
}

QModelIndex IconGridView::indexAt(const QPoint& point) const
{
    return _indexesIn({point, point}).value(0);
}

QRect IconGridView::visualRect(const QModelIndex& index) const
{
    // _grid() has brought the grid up to date, so m_grid can be read directly below.
    if (!index.isValid() || index.row() >= _grid().count())
        return {};
    return m_grid[index.row()].rect().translated(-_scrollOffset());
}

void IconGridView::scrollTo(const QModelIndex& index, ScrollHint)
{
    // An invalid index gives an empty rectangle from 0 to -1, for which revealing() leaves both
    // bars where they are.
    const QRect cell = visualRect(index);
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(revealing(*bar, cell.left(), cell.right(), viewport()->rect().right()));

    bar = verticalScrollBar();
    bar->setValue(revealing(*bar, cell.top(), cell.bottom(), viewport()->rect().bottom()));
}

QSize IconGridView::minimumSizeHint() const
{
    return {2 * (IconGrid::margin + Item::margin) + std::max(Item::maxTextWidth, m_pixmapSize.width()) +
                verticalScrollBar()->sizeHint().width(),
            minimumHeight()};
}

void IconGridView::setModel(QAbstractItemModel* model)
{
    m_rewrites.setModel(model);
    m_sightAnchor.setModel(model);
    QAbstractItemView::setModel(model);
}

void IconGridView::doItemsLayout()
{
    DebugOutput::write("IconView::doItemsLayout.\n");
    const int count = model() ? model()->rowCount(rootIndex()) : 0;
    // Without a list of rewritten rows, or when the model has fewer rows than the grid has cells,
    // every cell is measured again.
    const std::optional<QList<int>> rewritten = m_rewrites.take();
    if (rewritten && count >= m_grid.count()) {
        // The other cells are as they were, and so is the grid unless one of these has another size or is
        // new.
        bool isResized = count > m_grid.count();
        // The counts must be compared before this line, which makes them equal.
        m_grid.resize(count);
        // The operator |= calls _measure() for each cell. A short-circuiting || would stop at the
        // first change and leave old contents in the rest.
        for (const int cell : *rewritten)
            isResized |= _measure(cell);
        if (!isResized) {
            // Only the rewritten cells in sight look other than before. While the statuses of a large
            // directory arrive, most of them are out of sight.
            for (const int cell : *rewritten)
                update(_indexOf(cell));
            m_sightAnchor.restore();
            return;
        }
        _layoutItems();
    } else {
        m_grid.resize(count);
        for (int cell = 0; cell < count; ++cell)
            _measure(cell);
        _layoutItems();
    }
    // The base class calls updateGeometries(), which needs the finished grid. The anchor is
    // restored last, when the scroll bars have their new ranges.
    QAbstractItemView::doItemsLayout();
    m_sightAnchor.restore();
}

bool IconGridView::event(QEvent* event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
        _setHoverIndex({});
    } else if (event->type() == QEvent::FontChange) {
        m_wrapper = TextWrapper(font());
        // All sizes were measured with the former font. A list of rewritten rows would cover only
        // some of the cells, so it is dropped as well.
        m_grid = {};
        m_rewrites.forget();
        scheduleDelayedItemsLayout();
    }
    return QAbstractItemView::event(event);
}

void IconGridView::paintEvent(QPaintEvent* event)
{
    // This may run a pending layout, so it comes before the painter is opened.
    const QModelIndexList exposed = _indexesIn(event->rect());
    QPainter painter(viewport());
    _paintCells(painter, exposed);
}

void IconGridView::resizeEvent(QResizeEvent* event)
{
    // The sizes of the cells do not depend on the width of the view, so they are only placed anew.
    // The base class then updates the scroll bars from the result.
    _layoutItems();
    QAbstractItemView::resizeEvent(event);
}

void IconGridView::updateGeometries()
{
    const QRect contents = m_grid.contentRect();
    const QSize page = viewport()->size();
    const int lineBreaks = m_grid.lineCount() - 1;
    // With fewer than two lines there is nothing to divide by, and a tenth of the page is the
    // step.
    setExtent(*verticalScrollBar(), contents.y() + contents.height(), page.height(),
              lineBreaks > 0 ? contents.height() / lineBreaks : page.height() / 10);
    setExtent(*horizontalScrollBar(), contents.x() + contents.width(), page.width(), page.width() / 10);
    QAbstractItemView::updateGeometries();
}

void IconGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // Layouts are only scheduled, so a burst of changes can end in a single one.
    scheduleDelayedItemsLayout();
}

void IconGridView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QAbstractItemView::rowsInserted(parent, first, last);
    scheduleDelayedItemsLayout();
}

void IconGridView::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, first, last);
    // The rows are still in the model at this point, so a layout run right here would count them.
    scheduleDelayedItemsLayout();
}

QModelIndex IconGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    DebugOutput::trace(1, "IconView::moveCursor - action: ", static_cast<int>(action));
    // Without a current cell the row is -1, and the keys start from the first cell.
    const int cell = std::max(0, currentIndex().row());
    if (cell >= _grid().count())
        return {};
    // A key that leads out of the grid gives an invalid index, and the current cell stays. With
    // five columns, up from cell 2 gives 2 - 5 = -3, so the result is cell 2.
    const QModelIndex target = _indexOf(_cellAfter(cell, action));
    return target.isValid() ? target : _indexOf(cell);
}

void IconGridView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // The ranges are whole rows already, and Qt would take quadratic time to find that out.
    selectionModel()->select(RowSelection::of(_indexesIn(rect.normalized())),
                             command.setFlag(QItemSelectionModel::Rows, false));
}

QRegion IconGridView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only what is in sight needs painting. Should the grid be behind the model, all is painted anyway.
    QRegion region;
    for (const int cell : m_grid.cellsIn(viewport()->rect().translated(_scrollOffset()))) {
        const auto holdsCell = [cell](const QItemSelectionRange& range) {
            return range.top() <= cell && cell <= range.bottom();
        };
        if (std::ranges::any_of(selection, holdsCell))
            region += m_grid[cell].rect();
    }
    return region.translated(-_scrollOffset());
}

int IconGridView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int IconGridView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void IconGridView::_setPixmapSize(QSize size)
{
    // Stores the new size and compares the former one with it, so setting the same size again
    // costs no layout.
    if (std::exchange(m_pixmapSize, size) != size) {
        m_rewrites.forget();
        scheduleDelayedItemsLayout();
    }
}

void IconGridView::_setHoverIndex(const QModelIndex& index, bool announce)
{
    const QModelIndex previous = m_hoverIndex.get();
    if (!m_hoverIndex.set(index))
        return;
    update(previous);
    update(index);
    // Leaving a cell for none is announced in any case, so that listeners do not hold on to the
    // last one.
    if (announce || !index.isValid())
        emit hovered(index);
}

QModelIndexList IconGridView::_indexesIn(const QRect& rect) const
{
    // The layout has to run before _scrollOffset() is read, since it can change the scroll
    // position.
    const IconGrid& grid = _grid();
    QModelIndexList indexes;
    for (const int cell : grid.cellsIn(rect.translated(_scrollOffset()))) {
        // While the grid has more cells than the model has rows, the surplus cells have no index
        // and are left out.
        if (const QModelIndex index = _indexOf(cell); index.isValid())
            indexes.append(index);
    }
    return indexes;
}

void IconGridView::_paintCells(QPainter& painter, const QModelIndexList& indexes) const
{
    painter.translate(-_scrollOffset());
    for (const QModelIndex& index : indexes)
        m_grid[index.row()].paint(painter, _viewOptions(index), m_wrapper);
}

QModelIndexList IconGridView::_cellsInSight() const
{
    // Rows that come above move the cells along their lines, so that a line holds only one of them where it
    // was: the current cell is the one the user follows.
    QModelIndexList cells = _indexesIn(viewport()->rect());
    // At -1 the current cell is out of sight, and at 0 it is in front already.
    if (const qsizetype current = cells.indexOf(currentIndex()); current > 0)
        cells.move(current, 0);
    return cells;
}

const IconGrid& IconGridView::_grid() const
{
    // Qt's own views do the same in their const functions, through their private parts.
    const_cast<IconGridView*>(this)->executeDelayedItemsLayout();
    return m_grid;
}

QModelIndex IconGridView::_indexOf(int cell) const
{
    return model() ? model()->index(cell, 0, rootIndex()) : QModelIndex();
}

int IconGridView::_cellAfter(int cell, CursorAction action) const
{
    switch (action) {
    case MoveUp:
        return m_grid.above(cell);
    case MoveDown:
        return m_grid.below(cell);
    case MoveLeft:
        return cell - 1;
    case MoveRight:
        return cell + 1;
    case MoveHome:
        return 0;
    case MoveEnd:
        return m_grid.count() - 1;
    case MovePageUp:
        return m_grid.pageAbove(cell, viewport()->height());
    case MovePageDown:
        return m_grid.pageBelow(cell, viewport()->height());
    // MoveNext and MovePrevious end up here too and leave the current cell as it is.
    default:
        return cell;
    }
}

QStyleOptionViewItem IconGridView::_viewOptions(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.icon = iconOf(index);
    option.text = index.data().toString();
    option.showDecorationSelected = true;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
    option.state.setFlag(QStyle::State_MouseOver, index == hoverIndex());

    // A role without a value gives an invalid QVariant, which does not convert, so the view's own
    // colour or font stays.
    if (const QVariant color = index.data(Qt::ForegroundRole); color.canConvert<QColor>())
        option.palette.setColor(QPalette::Text, color.value<QColor>());
    if (const QVariant font = index.data(Qt::FontRole); font.canConvert<QFont>())
        option.font = font.value<QFont>();
    return option;
}

bool IconGridView::_measure(int cell)
{
    const QModelIndex index = _indexOf(cell);
    // In a long list each icon counts with the full size, which saves fetching it for every row;
    // only painting asks for it. The count is the new one because doItemsLayout() resizes the grid
    // before it measures.
    const bool isLong = m_grid.count() > longListRowCount;
    return m_grid[cell].setContents(
        index.data().toString(), isLong ? m_pixmapSize : iconOf(index).actualSize(m_pixmapSize), m_wrapper);
}

void IconGridView::_layoutItems()
{
    // Unlike the viewport, the view itself keeps its size when the scroll bar comes or goes, so
    // the bar cannot cause another arrangement.
    m_grid.layOut(size(), verticalScrollBar()->sizeHint().width());
}

void IconGridView::_updateHoverIndex()
{
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    // While the user drags or selects, state() is not NoState, and no cell counts as hovered.
    const bool isPointing =
        viewport()->underMouse() && viewport()->rect().contains(pointer) && state() == NoState;
    _setHoverIndex(isPointing ? indexAt(pointer) : QModelIndex());
}

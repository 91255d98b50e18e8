#include "views/TreeView.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "views/ColumnSelectionMenu.h"
#include "views/ColumnSortingMenu.h"
#include "views/LongList.h"
#include "views/TreeViewItemDelegate.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>

#include <bit>
#include <limits>

namespace {

/// Returns how many columns of @p model a mask can describe.
int maskedColumnCount(const QAbstractItemModel* model)
{
    return model ? std::min(model->columnCount(), std::numeric_limits<unsigned int>::digits) : 0;
}

bool shows(unsigned int mask, int column)
{
    return (mask >> column) & 1U;
}

bool showsAnyColumn(unsigned int mask, const QAbstractItemModel* model)
{
    return std::countr_zero(mask) < maskedColumnCount(model);
}

/// Tells whether the open rows of @p model must be kept through its layout change. A sort makes no row anew,
/// and the view's own indexes follow the rows that it has open.
bool isKeepingExpandedIndexes(const ItemModel* model)
{
    return model && model->supportsExpandedIndexes() && !model->isSorting();
}

} // namespace

TreeView::TreeView(QWidget* parent)
    : QTreeView(parent),
      Counter("TreeView"),
      m_finder(*this, "TreeView"),
      m_selectionKeeper(*this),
      m_sightAnchor(*this, [this] { return _rowsInSight(); }),
      m_sortOptions(*header(), "TreeView")
{
    DebugOutput::write("TreeView::TreeView.\n");

    itemDelegate()->deleteLater();
    setItemDelegate(new TreeViewItemDelegate(this));
    _installShowHeaderAction();

    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
    setSortingEnabled(true);
    setAnimated(false);
    setExpandsOnDoubleClick(false);

    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSortIndicator(0, Qt::AscendingOrder);

    connect(header(), &QHeaderView::customContextMenuRequested, this, &TreeView::_raiseHeaderMenu);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &TreeView::saveSortOrder);
    connect(this, &TreeView::entered, this, &TreeView::_indexEntered);
    connect(&m_finder, &ItemFinder::matchFound, this, &TreeView::matchFound);
    connect(&m_finder, &ItemFinder::noMatchFound, this, &TreeView::noMatchFound);
    connect(&m_selectionKeeper, &SelectionKeeper::stored, this, &TreeView::storeExpandedIndexes);
    connect(&m_selectionKeeper, &SelectionKeeper::restored, this, &TreeView::restoreExpandedIndexes);

    Singleton::followConfiguration(this, &TreeView::_updateConfiguration);
}

void TreeView::setModel(QAbstractItemModel* model)
{
    DebugOutput::write("TreeView::setModel.\n");
    // The base class sorts the new model, which must not be taken for a change of the old one.
    m_selectionKeeper.setModel(nullptr);
    m_rewrites.setModel(model);
    m_sightAnchor.setModel(model);
    QTreeView::setModel(model);
    m_selectionKeeper.setModel(model);
    updateMask();
}

void TreeView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // The header highlights nothing, yet would go through all selected rows whenever it is painted.
    QItemSelectionModel* empty = header()->selectionModel();
    QTreeView::setSelectionModel(selectionModel);
    if (empty)
        header()->setSelectionModel(empty);
}

bool TreeView::setOptionName(const QString& name)
{
    DebugOutput::trace(1, "TreeView::setOptionName - value: ", name);
    if (m_maskOptionName == name + "_MASK")
        return false;
    const Options& options = OptionStore::get();

    m_maskOptionName = name + "_MASK";
    if (options.contains(m_maskOptionName))
        updateMask();
    else
        saveMask();

    m_showHeaderOptionName = name + "_SHOW_HEADER";
    if (options.contains(m_showHeaderOptionName))
        m_showHeaderAction->setChecked(options.get<bool>(m_showHeaderOptionName));
    else
        OptionStore::get().set(m_showHeaderOptionName, m_showHeaderAction->isChecked());

    m_sortOptions.setName(name);
    return true;
}

int TreeView::visibleColumnCount() const
{
    return header()->count() - header()->hiddenSectionCount();
}

unsigned int TreeView::mask() const
{
    DebugOutput::write("TreeView::mask.\n");
    unsigned int mask = 0;
    for (int column = 0; column < maskedColumnCount(model()); ++column) {
        if (!isColumnHidden(column))
            mask |= 1U << column;
    }
    return mask;
}

void TreeView::setMask(unsigned int mask)
{
    DebugOutput::write("TreeView::setMask.\n");
    for (int column = 0; column < maskedColumnCount(model()); ++column)
        setColumnHidden(column, !shows(mask, column));
}

void TreeView::setItemDelegate(QAbstractItemDelegate* delegate)
{
    QTreeView::setItemDelegate(delegate);
    _setItemMargin(m_itemMargin);
}

void TreeView::setItemMargin(int margin)
{
    m_itemMarginFromOptions = false;
    _setItemMargin(margin);
}

void TreeView::setIconSize(const QSize& size)
{
    m_iconSizeFromOptions = false;
    m_rewrites.forget();
    QTreeView::setIconSize(size);
}

void TreeView::forceAlternatingRowColors()
{
    m_forceAlternatingRowColors = true;
    setAlternatingRowColors(true);
}

void TreeView::setUniformRowHeights(bool uniform)
{
    m_uniformWhenLong = false;
    QTreeView::setUniformRowHeights(uniform);
}

void TreeView::doItemsLayout()
{
    // The base class would go through all rows again, only to find each where it was, as high as before.
    const int rowCount = model() ? model()->rowCount(rootIndex()) : 0;
    if (const auto rewritten = m_rewrites.take();
        rewritten && rowCount == m_laidOutRowCount && uniformRowHeights()) {
        _updateShownRows(*rewritten);
        m_sightAnchor.restore();
        return;
    }
    m_laidOutRowCount = rowCount;

    // Only the standard delegate is known to draw one line in each row.
    if (m_uniformWhenLong) {
        QTreeView::setUniformRowHeights(qobject_cast<TreeViewItemDelegate*>(itemDelegate()) && model() &&
                                        model()->rowCount() > longListRowCount);
    }
    QTreeView::doItemsLayout();
    m_sightAnchor.restore();
}

void TreeView::_updateShownRows(const QList<int>& rows)
{
    // Finding a row's place is a search through all rows, so the rows in sight are looked up among these
    // instead. A row below another is not known to have a place among them, so it is painted in full.
    const auto isRewritten = [&rows](const QModelIndex& index) {
        return std::ranges::binary_search(rows, index.row());
    };
    QModelIndex index = indexAt({0, 0});
    if (!index.isValid() && !rows.isEmpty()) {
        viewport()->update(); // no column is in sight where the rows begin
        return;
    }
    for (; index.isValid(); index = indexBelow(index)) {
        const QRect cell = visualRect(index);
        if (cell.top() >= viewport()->height())
            break;
        if (index.parent() != rootIndex()) {
            viewport()->update();
            return;
        }
        if (isRewritten(index))
            viewport()->update(0, cell.top(), viewport()->width(), cell.height());
    }
}

QModelIndexList TreeView::_rowsInSight() const
{
    QModelIndexList rows;
    for (QModelIndex index = indexAt({0, 0}).siblingAtColumn(0);
         index.isValid() && visualRect(index).top() < viewport()->height(); index = indexBelow(index))
        rows.append(index);
    return rows;
}

void TreeView::resizeColumns()
{
    resizeColumns(mask());
}

void TreeView::resizeColumns(unsigned int mask)
{
    if (!model() || model()->rowCount() == 0)
        return;
    for (int column = 0; column < maskedColumnCount(model()); ++column) {
        if (shows(mask, column))
            resizeColumnToContents(column);
    }
}

void TreeView::toggleShowHeader(bool shown)
{
    setHeaderHidden(!shown);
    m_showHeaderAction->setChecked(shown);
    if (hasOptionName())
        OptionStore::get().set(m_showHeaderOptionName, shown);
}

void TreeView::updateMask()
{
    DebugOutput::write("TreeView::updateMask.\n");
    if (!hasOptionName() || !OptionStore::get().contains(m_maskOptionName))
        return;

    // A view without columns has no header to bring them back with.
    const auto stored = OptionStore::get().get<unsigned int>(m_maskOptionName);
    if (!showsAnyColumn(stored, model()))
        return;
    setMask(stored);
    resizeColumns();
}

void TreeView::saveMask()
{
    DebugOutput::write("TreeView::saveMask.\n");
    if (hasOptionName() && model())
        OptionStore::get().set(m_maskOptionName, mask());
}

void TreeView::storeExpandedIndexes()
{
    ItemModel* model = m_selectionKeeper.model();
    if (!isKeepingExpandedIndexes(model))
        return;

    // Walking the tree would ask every row; only the rows that the view holds on to can be open.
    QModelIndexList expanded = model->heldRows();
    expanded.removeIf([this](const QModelIndex& index) { return !isExpanded(index); });
    model->setExpandedIndexes(expanded);
}

void TreeView::restoreExpandedIndexes()
{
    const ItemModel* model = m_selectionKeeper.model();
    if (!isKeepingExpandedIndexes(model))
        return;

    // A row that lives through the edit stays open, as the model moves the view's indexes along with it: only
    // the rows that the edit made anew are opened. Collapsing all first would lose the scroll position.
    for (const QModelIndex& index : model->expandedIndexes()) {
        if (!isExpanded(index))
            expand(index);
    }
}

bool TreeView::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_rewrites.forget();
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)
        _setHoverIndex({});
    return QTreeView::event(event);
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (!indexAt(event->position().toPoint()).isValid())
        _setHoverIndex({});
    QTreeView::mouseMoveEvent(event);
}

void TreeView::mousePressEvent(QMouseEvent* event)
{
    _setHoverIndex({});
    if (event->button() == Qt::RightButton && !indexAt(event->position().toPoint()).isValid())
        clearSelection();
    QTreeView::mousePressEvent(event);
}

void TreeView::paintEvent(QPaintEvent* event)
{
    if (m_useSelectedColumnColor && visibleColumnCount() > 1 && header()->isVisible() &&
        header()->isSortIndicatorShown())
        _tintSortColumn();
    QTreeView::paintEvent(event);
}

void TreeView::_installShowHeaderAction()
{
    m_showHeaderAction = addAction(tr("Show List Header"));
    m_showHeaderAction->setShortcutContext(Qt::WidgetShortcut);
    m_showHeaderAction->setCheckable(true);
    m_showHeaderAction->setChecked(true);
    connect(m_showHeaderAction, &QAction::toggled, this, &TreeView::toggleShowHeader);
}

void TreeView::_setItemMargin(int margin)
{
    DebugOutput::trace(1, "TreeView::_setItemMargin - value: ", margin);
    m_itemMargin = margin;
    if (auto* delegate = qobject_cast<TreeViewItemDelegate*>(itemDelegate())) {
        m_rewrites.forget();
        delegate->setItemMargin(margin);
        scheduleDelayedItemsLayout();
    }
}

void TreeView::_indexEntered(const QModelIndex& index)
{
    if (updatesEnabled())
        _setHoverIndex(index);
}

void TreeView::_setHoverIndex(const QModelIndex& index)
{
    if (m_hoverIndex.set(index))
        emit hovered(index);
}

void TreeView::_raiseHeaderMenu()
{
    DebugOutput::write("TreeView::_raiseHeaderMenu.\n");
    if (header()->count() <= 1)
        return;

    auto* menu = new ColumnSelectionMenu(this, this, tr("Select Columns"));
    if (isSortingEnabled()) {
        menu->addSeparator();
        menu->addMenu(new ColumnSortingMenu(menu, this, tr("Sort By")));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::aboutToHide, this, &TreeView::saveMask);
    menu->popup(QCursor::pos());
}

void TreeView::_tintSortColumn()
{
    const QRect cell = visualRect(model()->index(0, header()->sortIndicatorSection()));
    QPainter(viewport()).fillRect(cell.x(), 0, cell.width(), viewport()->height(), palette().alternateBase());
}

void TreeView::_updateConfiguration()
{
    DebugOutput::write("TreeView::_updateConfiguration.\n");
    updateMask();
    updateSortOrder();

    const Options& options = OptionStore::get();
    setAlternatingRowColors((options.get<bool>("USE_ALTERNATE_COLOR") || m_forceAlternatingRowColors) &&
                            palette().color(QPalette::Base) != palette().color(QPalette::AlternateBase));
    m_useSelectedColumnColor = options.get<bool>("USE_SELECTED_COLUMN_COLOR");

    if (m_itemMarginFromOptions && options.contains("LIST_ITEM_MARGIN"))
        _setItemMargin(options.get<int>("LIST_ITEM_MARGIN"));
    if (m_iconSizeFromOptions && options.contains("LIST_ICON_SIZE")) {
        const int edge = options.get<int>("LIST_ICON_SIZE");
        m_rewrites.forget();
        QTreeView::setIconSize({edge, edge});
    }
    viewport()->update();
}

/*
 * Shows one model through either a table or an icon view, and reports what the user selects,
 * chooses or activates. The model and the selection belong to this widget and outlive the views,
 * which setShowDetails() deletes and creates anew. Until its first call there is no view. "Chosen"
 * is a single record, kept in m_chosen and worked out from the selection and the current row
 * together; _noteChoice() announces it when it changes.
 */
#include "app/browser/FileListWidget.h"

#include "navigation/tips/BaseFileInfoToolTipWidget.h"
#include "views/AnimatedTreeView.h"
#include "views/ColumnSelectionMenu.h"
#include "views/ColumnSortingMenu.h"
#include "views/IconView.h"
#include "views/RowSelection.h"
#include "widgets/BaseContextMenu.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

FileListWidget::FileListWidget(QWidget* parent)
    : QWidget(parent), m_toolTip(new BaseFileInfoToolTipWidget(this))
{
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins({});

    connect(&m_selection, &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_isSwitchingViews)
            emit selectionChanged();
    });
    // Both signals are needed, since a view may change the selection before the current row or
    // after it. Whichever comes second finds the row both current and selected, and the comparison
    // with m_chosen prevents a second report.
    connect(&m_selection, &QItemSelectionModel::selectionChanged, this, [this] { _noteChoice({}); });
    connect(&m_selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& previous) { _noteChoice(previous); });
}

void FileListWidget::setShowDetails(bool show)
{
    const bool hadFocus = m_view && m_view->hasFocus();
    // Records are kept instead of indexes, because the sorting by the new view may move the rows.
    const FileInfo::List selected = selectedFiles();

    // The same rows end up selected, and what depends on them, such as the actions for 10,000 files, need
    // not be worked out twice again.
    const QScopedValueRollback quiet(m_isSwitchingViews, true);

    // A new view sorts the model before it looks after the selection.
    m_selection.clearSelection();
    delete m_view;
    if (show)
        _install(new AnimatedTreeView(this));
    else
        _install(new IconView(this));
    m_toolTip->setFollowMouse(show);
    // The row that leads up depends on the kind of view, so this has to follow _install().
    _updateNavigator();

    QModelIndexList rows;
    for (const FileInfo& record : selected)
        rows << m_model.index(record);
    m_selection.select(RowSelection::of(rows), QItemSelectionModel::Select);
    m_view->show();
    if (hadFocus)
        m_view->setFocus();
}

void FileListWidget::setShowNavigator(bool show)
{
    m_showNavigator = show;
    _updateNavigator();
}

void FileListWidget::clear()
{
    AnimatedTreeView* table = _table();
    // The animation has to be prepared while the old rows are still there, and is started once
    // they are gone.
    const bool fades = table && table->initializeAnimation();

    // Forgotten without a signal, unlike in changeRows().
    m_chosen = FileInfo();
    m_selection.clear();
    m_model.clear();
    // Clearing the model took the row that leads up with it, so it is added again if it is wanted.
    _updateNavigator();

    if (fades)
        table->startAnimation();
}

void FileListWidget::changeRows(const FileInfo::List& removed, const FileInfo::List& changed)
{
    const int rowsBefore = m_model.rowCount();
    m_model.remove(removed);
    m_model.add(changed);

    // Tested after the adding: a file that is both removed and changed has a row again and stays
    // chosen.
    if (removed.contains(m_chosen) && !m_model.index(m_chosen).isValid()) {
        m_chosen = FileInfo();
        emit chosen(m_chosen);
    }

    // New statuses alone make no name longer.
    const bool hasOtherNames = !removed.isEmpty() || m_model.rowCount() != rowsBefore;
    if (AnimatedTreeView* table = _table(); table && hasOtherNames)
        table->resizeColumnToContents(0);
}

FileInfo::List FileListWidget::selectedFiles() const
{
    return m_model.get(RowSelection::rows(m_selection.selection()));
}

// A record without a row yields an invalid index, and thus an empty icon.
QIcon FileListWidget::icon(const FileInfo& record) const
{
    return m_model.index(record).data(Qt::DecorationRole).value<QIcon>();
}

bool FileListWidget::select(const File& file)
{
    const QList<FileInfo>& records = m_model.get();
    const auto found = std::ranges::find(records, file, &FileInfo::file);
    if (found == records.end())
        return false;

    // A file that is selected already is left as it is, so a selection of several rows that
    // includes it survives.
    if (const QModelIndex index = m_model.index(*found); !m_selection.isSelected(index)) {
        m_selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(index);
    }
    return true;
}

// A template because the signals are connected through the concrete type of the view.
template <typename View>
void FileListWidget::_install(View* view)
{
    m_view = view;
    layout()->addWidget(view);
    setFocusProxy(view);

    // The model has to come first: setModel() gives a Qt view a fresh selection model, which the
    // shared one then replaces.
    view->setModel(&m_model);
    view->setSelectionModel(&m_selection);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setDragEnabled(true);
    view->setAcceptDrops(false);
    view->setDropIndicatorShown(true);
    view->setMouseTracking(true);
    view->setOptionName("FILE_LIST");

    connect(view, &View::activated, this,
            [this](const QModelIndex& index) { emit activated(m_model.get(index)); });
    connect(view, &View::hovered, this, &FileListWidget::_showToolTip);
    connect(view, &View::customContextMenuRequested, this, &FileListWidget::_showContextMenu);
}

AnimatedTreeView* FileListWidget::_table() const
{
    // Null for the icon view, and also before there is a view.
    return dynamic_cast<AnimatedTreeView*>(m_view);
}

void FileListWidget::_updateNavigator()
{
    // Only the table gets this row. Nothing happens if the model already agrees, so calling this
    // repeatedly is harmless.
    const FileInfo navigator("..", FileInfo::NAVIGATOR);
    const bool wanted = m_showNavigator && _table();
    if (wanted == m_model.index(navigator).isValid())
        return;

    if (wanted)
        m_model.add(navigator);
    else
        m_model.remove(navigator);
}

void FileListWidget::_noteChoice(const QModelIndex& previous)
{
    // Being current is not enough: a view makes its first row current when it gets the focus. The row that
    // leads up cannot be selected, and is chosen by going there from another row, by any key or a click.
    const QModelIndex current = m_selection.currentIndex();
    const bool isChosen =
        m_selection.isSelected(current) ||
        (previous.isValid() && m_model.contains(current) && m_model.valueAt(current).isNavigator());
    if (!isChosen || m_model.valueAt(current) == m_chosen)
        return;

    m_chosen = m_model.valueAt(current);
    emit chosen(m_chosen);
}

void FileListWidget::_showToolTip(const QModelIndex& index)
{
    if (!m_model.contains(index)) {
        m_toolTip->hide();
        return;
    }

    const FileInfo& record = m_model.valueAt(index);
    m_toolTip->setFileInfo(record, icon(record));
    // The rectangle is relative to the viewport. With the viewport at (100, 200) on the screen, a
    // row at (0, 40) ends up at (100, 240).
    m_toolTip->setIndexRect(m_view->visualRect(index).translated(m_view->viewport()->mapToGlobal(QPoint())));
    m_toolTip->showDelayed();
}

void FileListWidget::_showContextMenu(const QPoint& position)
{
    auto* menu = new BaseContextMenu(this);
    // popup() returns at once, so the menu has to live on the heap and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setHideDisabledActions(true);

    if (AnimatedTreeView* table = _table()) {
        menu->addAction(table->showHeaderAction());
        if (table->isHeaderHidden()) {
            menu->addMenu(new ColumnSelectionMenu(menu, table, tr("Select Columns")));
            menu->addMenu(new ColumnSortingMenu(menu, table, tr("Sort By")));
        }
    } else {
        // The cast holds because _install() is given only these two kinds of view, and _table()
        // has ruled out the other.
        menu->addMenu(new ColumnSortingMenu(menu, static_cast<IconView*>(m_view)->header(), tr("Sort By")));
    }

    // Receivers add their actions here, before the menu is laid out and shown.
    emit contextMenuAboutToShow(*menu);
    menu->popup(m_view->viewport()->mapToGlobal(position));
}

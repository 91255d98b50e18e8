/*
 * Builds a dialog around a tree view of file records, with everything selectable selected from the
 * start. Each change of the selection goes to _updateActions(), which enables the accepting button
 * only while something is selected. The caller runs the dialog and then reads selectedFiles(). The
 * order of construction matters, because the selection model exists only once the view has its
 * model.
 */
#include "navigation/ScratchFileRemoveDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "navigation/FileRecordModel.h"
#include "views/ColumnSelectionMenu.h"
#include "views/ColumnSortingMenu.h"
#include "views/TreeView.h"
#include "widgets/BaseContextMenu.h"

#include <QLabel>

ScratchFileRemoveDialog::ScratchFileRemoveDialog(QWidget* parent, const FileRecord::List& files)
    : CustomDialog(parent), m_model(new FileRecordModel(this)), m_list(new TreeView(this))
{
    DebugOutput::write("ScratchFileRemoveDialog::ScratchFileRemoveDialog.\n");
    setOptionName("SCRATCH_DIALOG");
    _addExplanation();
    // This must come before the connection to selectionModel() below, since setModel() gives the
    // view a new selection model.
    _addList(files);

    m_clearSelectionAction = addAction(tr("Clear Selection"), m_list, &TreeView::clearSelection);
    m_selectAllAction = addAction(tr("Select All"), m_list, &TreeView::selectAll);

    connect(m_list, &QWidget::customContextMenuRequested, this, &ScratchFileRemoveDialog::_updateContextMenu);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ScratchFileRemoveDialog::_updateActions);
    // The initial selectAll() ran before the signal was connected, so the buttons are brought up
    // to date by hand. Both actions must exist by now.
    _updateActions();

    okButton()->setText(tr("Remove"));
    okButton()->setIcon(IconEngine::get(IconNames::trash));
    okButton()->setToolTip(tr("Remove selected files from disk"));
    okButton()->setFocus();
    cancelButton()->setText(tr("Ignore"));
    cancelButton()->setToolTip(tr("Leave files on disk and proceed"));
}

FileRecord::List ScratchFileRemoveDialog::selectedFiles() const
{
    // selectedRows() gives one index for each row, so a file is returned once however many columns
    // the list has.
    return m_model->get(m_list->selectionModel()->selectedRows());
}

void ScratchFileRemoveDialog::_addExplanation()
{
    auto* icon = new QLabel(this);
    icon->setPixmap(IconEngine::get(IconNames::warning).pixmap(iconSize()));

    auto* text = new QLabel(tr("Following temporary files have been created by the application. "
                               "Select the ones you want to remove:"),
                            this);
    text->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    // The row has no margins of its own, so it lines up with the list below it.
    row->setContentsMargins({});
    row->addWidget(icon, 0, Qt::AlignHCenter);
    row->addWidget(text, 1);
    mainLayout()->addLayout(row);
}

void ScratchFileRemoveDialog::_addList(const FileRecord::List& files)
{
    mainLayout()->addWidget(m_list, 1);
    m_model->set(files);
    m_list->setModel(m_model);
    m_list->sortByColumn(FileRecordModel::FileColumn, Qt::DescendingOrder);
    // In this mode a click toggles one row and leaves the others selected. It is set before
    // selectAll(), which does nothing in single selection mode.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    // With this policy the view emits customContextMenuRequested, which the constructor connects
    // to _updateContextMenu().
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The columns are 0 and 1, which gives the mask 1 | 2 = 3; the time, bit 2, and the property
    // columns are left out.
    m_list->setMask(1U << FileRecordModel::FileColumn | 1U << FileRecordModel::PathColumn);
    m_list->showHeaderAction()->setChecked(false);
    m_list->setOptionName("SCRATCH_FILE_LIST");
    m_list->resizeColumns();
    m_list->selectAll();
}

void ScratchFileRemoveDialog::_updateActions()
{
    DebugOutput::write("ScratchFileRemoveDialog::_updateActions.\n");
    const bool hasSelection = m_list->selectionModel()->hasSelection();
    m_clearSelectionAction->setEnabled(hasSelection);
    okButton()->setEnabled(hasSelection);
}

void ScratchFileRemoveDialog::_updateContextMenu(const QPoint& position)
{
    DebugOutput::write("ScratchFileRemoveDialog::_updateContextMenu.\n");
    BaseContextMenu menu(this);
    // "Clear Selection" therefore disappears from the menu while nothing is selected.
    menu.setHideDisabledActions(true);
    menu.addAction(m_list->showHeaderAction());
    if (m_list->isHeaderHidden()) {
        // Both submenus belong to the local menu and are deleted with it when this method returns.
        menu.addMenu(new ColumnSelectionMenu(&menu, m_list));
        menu.addMenu(new ColumnSortingMenu(&menu, m_list));
    }
    menu.addSeparator();
    menu.addAction(m_selectAllAction);
    menu.addAction(m_clearSelectionAction);
    // For a scroll area the position is given in coordinates of the viewport, not of the view, so
    // the viewport has to convert it.
    menu.exec(m_list->viewport()->mapToGlobal(position));
}

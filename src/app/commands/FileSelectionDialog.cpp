/*
 * Fills a list from the given files, selects them all, and lets the user narrow the selection
 * before accepting. The selection model of the list holds the only state: its changes drive
 * _updateButtons, and selectedFiles() turns its rows back into records of m_model.
 */
#include "app/commands/FileSelectionDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "views/RowSelection.h"
#include "views/TreeView.h"

#include <QLabel>

FileSelectionDialog::FileSelectionDialog(QWidget* parent, const FileInfo::List& files)
    : CustomDialog(parent, OkButton | CancelButton),
      m_list(new TreeView(this)),
      m_controls(new QVBoxLayout),
      m_clearButton(new QPushButton(tr("Clear Selection"), this))
{
    DebugOutput::write("FileSelectionDialog::FileSelectionDialog.\n");

    // In this mode a click toggles one row and leaves the others alone, so a single file can be
    // dropped from the full selection.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setModel(&m_model);
    m_list->setMask(OptionStore::get().get<unsigned int>("FILE_LIST_MASK"));
    m_list->sortByColumn(0, Qt::DescendingOrder);
    m_model.add(files);
    m_list->resizeColumnToContents(0);
    // This has to follow add(), since only rows that exist can be selected.
    m_list->selectAll();

    auto* selectAllButton = new QPushButton(tr("Select All"), this);
    selectAllButton->setToolTip(tr("Select all files in list"));
    m_clearButton->setToolTip(tr("Deselect all files in list"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Selected files:"), this));
    left->addWidget(m_list, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(m_controls, 1);
    right->addWidget(selectAllButton);
    right->addWidget(m_clearButton);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    mainLayout()->addLayout(columns, 1);

    connect(selectAllButton, &QPushButton::clicked, m_list, &TreeView::selectAll);
    connect(m_clearButton, &QPushButton::clicked, m_list, &TreeView::clearSelection);
    // The view gets its selection model in setModel(), so the connection has to come after that
    // call.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileSelectionDialog::_updateButtons);
    // The selection above was made before the connection, so the first state is set by hand.
    // Without files, this disables both buttons.
    _updateButtons();
}

FileInfo::List FileSelectionDialog::selectedFiles() const
{
    return m_model.get(RowSelection::rows(m_list->selectionModel()->selection()));
}

void FileSelectionDialog::_setCommand(const QString& text, const QString& toolTip)
{
    okButton()->setText(text);
    okButton()->setToolTip(toolTip);
}

void FileSelectionDialog::_updateButtons()
{
    const bool hasSelection = m_list->selectionModel()->hasSelection();
    m_clearButton->setEnabled(hasSelection);
    okButton()->setEnabled(hasSelection);
}

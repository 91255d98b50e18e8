/*
 * Shows the command model in a tree view inside the monitor dialog. The view has no header, so a
 * context menu on it offers the sorting and the choice of columns.
 */
#include "app/commands/CvsCommandDialog.h"

#include "foundation/DebugOutput.h"
#include "views/ColumnSelectionMenu.h"
#include "views/ColumnSortingMenu.h"
#include "views/TreeView.h"
#include "widgets/ContextMenu.h"

#include <QHeaderView>

CvsCommandDialog::CvsCommandDialog(QWidget* parent) : MonitorDialog(parent, "SHOW_COMMAND_LIST")
{
    DebugOutput::write("CvsCommandDialog::CvsCommandDialog.\n");
    setWindowTitle(tr("Commands - Quorlend"));
    setOptionName("CVS_COMMANDS_DIALOG");

    auto* list = new TreeView(this);
    list->setModel(&m_model);
    list->setOptionName("CVS_COMMAND_LIST");
    list->toggleShowHeader(false);
    // With the header hidden there are no edges to drag, so the columns fit themselves to their
    // contents.
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    mainLayout()->addWidget(list);

    auto* menu = new ContextMenu(list);
    menu->addMenu(new ColumnSortingMenu(menu, list, tr("Sort By")));
    menu->addMenu(new ColumnSelectionMenu(menu, list, tr("Select Columns")));
}

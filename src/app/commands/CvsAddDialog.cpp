/*
 * Sets up the file selection dialog for adding: there are no options, and OK has the focus, ready
 * to confirm.
 */
#include "app/commands/CvsAddDialog.h"

#include "foundation/DebugOutput.h"

CvsAddDialog::CvsAddDialog(QWidget* parent, const FileInfo::List& files) : FileSelectionDialog(parent, files)
{
    DebugOutput::write("CvsAddDialog::CvsAddDialog.\n");
    buttonLayout()->addStretch();

    _setCommand(tr("Add"), tr("Add selected files to the repository"));
    okButton()->setFocus();
    adjustSize();
}

/*
 * Words the warning and explains both answers in tool tips. Nothing is aborted here: the caller
 * acts on the result.
 */
#include "app/commands/CvsLockDialog.h"

#include "foundation/DebugOutput.h"

CvsLockDialog::CvsLockDialog(QWidget* parent, const QString& user, const QString& directory)
    : WarningDialog(parent, {}, OkButton | CancelButton | Separator)
{
    DebugOutput::write("CvsLockDialog::CvsLockDialog.\n");
    // Both values are inserted in one pass, so a "%2" within the directory name stays as it is.
    setText(tr("Found CVS lock in '%1' held by user '%2'.\nAbort pending actions ?").arg(directory, user));
    okButton()->setToolTip(tr("All pending actions will be aborted.\n"
                              "User must take actions to remove the existing lock, \n"
                              "or wait for the lock to be removed externally"));
    cancelButton()->setToolTip(tr("The current action is kept pending untill the lock is removed"));
}

/*
 * Sets modality before show(), since a window already visible ignores the change.
 */
#include "app/commands/ModalNotice.h"

#include "framework/BaseDialog.h"

void ModalNotice::show(BaseDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->centerOnParent().show();
}

/*
 * Builds a read-only text view for a dialog, which is also its parent.
 */
#include "text/TextDetails.h"

#include "foundation/DebugOutput.h"
#include "framework/DetailsDialog.h"
#include "text/TextEditor.h"

#include <QAction>

void setDetails(DetailsDialog& dialog, const QString& text)
{
    DebugOutput::write("DetailsDialog::setDetails.\n");
    if (text.isEmpty())
        return;

    auto* editor = new TextEditor(&dialog);
    editor->setReadOnly(true);
    // Otherwise the next configuration update would put back the wrap option.
    editor->setWrapFromOptions(false);
    editor->wrapModeAction()->setChecked(true);
    editor->setPlainText(text);
    dialog.setDetails(editor);
}

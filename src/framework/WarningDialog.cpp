#include "framework/WarningDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconNames.h"

WarningDialog::WarningDialog(QWidget* parent, const QString& text, Flags flags)
    : MessageDialog(parent, flags, IconNames::warning)
{
    DebugOutput::write("WarningDialog::WarningDialog\n");
    setText(text);
}

#include "framework/InformationDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconNames.h"

InformationDialog::InformationDialog(QWidget* parent, const QString& text)
    : MessageDialog(parent, OkButton | Separator, IconNames::information)
{
    DebugOutput::write("InformationDialog::InformationDialog\n");
    setText(text);
}

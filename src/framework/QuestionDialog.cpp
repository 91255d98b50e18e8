#include "framework/QuestionDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconNames.h"

QuestionDialog::QuestionDialog(QWidget* parent, const QString& text)
    : MessageDialog(parent, OkButton | CancelButton | Separator, IconNames::warning)
{
    DebugOutput::write("QuestionDialog::QuestionDialog\n");
    setText(text);
}

#pragma once

#include "framework/MessageDialog.h"

/// A warning, with one "Close" button unless the flags ask for others.
class WarningDialog : public MessageDialog
{
    Q_OBJECT

public:
    explicit WarningDialog(QWidget* parent, const QString& text = {}, Flags flags = {OkButton, Separator});
};

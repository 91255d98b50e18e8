#pragma once

#include "framework/CustomDialog.h"
#include "options/lists/OptionModel.h"

/// Lists the environment of the process. Deletes itself when closed.
class SystemEnvironmentDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit SystemEnvironmentDialog(QWidget* parent);

private:
    OptionModel m_model;
};

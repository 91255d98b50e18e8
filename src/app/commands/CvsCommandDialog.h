#pragma once

#include "app/commands/CvsCommandModel.h"
#include "app/commands/MonitorDialog.h"

/// The window that lists the cvs commands that wait or run.
class CvsCommandDialog : public MonitorDialog
{
    Q_OBJECT

public:
    explicit CvsCommandDialog(QWidget* parent = nullptr);

    [[nodiscard]] CvsCommandModel& model() { return m_model; }

private:
    CvsCommandModel m_model;
};

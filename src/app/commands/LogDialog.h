#pragma once

#include "app/commands/MonitorDialog.h"

class LogWidget;

/// The window that shows the cvs commands and what they said, at one of two verbosities.
class LogDialog : public MonitorDialog
{
    Q_OBJECT

public:
    explicit LogDialog(QWidget* parent = nullptr);

    [[nodiscard]] LogWidget& logWidget() const { return *m_log; }

    /// "Low" shows what was understood of the output of cvs; "High" adds the output itself.
    [[nodiscard]] QAction* lowVerbosityAction() const { return m_lowAction; }
    [[nodiscard]] QAction* highVerbosityAction() const { return m_highAction; }

private slots:
    void _updateConfiguration();
    void _changeVerbosity(QAction* action);

private:
    LogWidget* m_log;
    QAction* m_lowAction;
    QAction* m_highAction;
};

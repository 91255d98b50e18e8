#pragma once

#include "foundation/Counter.h"

#include <QMenu>
#include <QPointer>

class DiagnosticDialog;

/// Opens the diagnostic windows. Inside its parent menu it shows only while Shift is held down.
class DebugMenu : public QMenu, private Counter
{
    Q_OBJECT

public:
    enum Flag
    {
        Counters = 0x1,
        IconCache = 0x4,
        SystemEnvironment = 0x8,
        RunTimeOptions = 0x10,
        All = Counters | IconCache | SystemEnvironment | RunTimeOptions
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit DebugMenu(QWidget* parent, Flags flags = All);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _showCounterDialog();
    void _showIconCacheDialog();
    void _showSystemEnvironment();
    void _showOptions();

    /// Goes with the window that was active when it was made.
    QPointer<DiagnosticDialog> m_counterDialog;
    DiagnosticDialog* m_iconCacheDialog = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DebugMenu::Flags)

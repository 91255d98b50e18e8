#pragma once

#include "framework/CustomDialog.h"

/// A window that stays open beside the main one to show what cvs is doing. An option remembers whether the
/// user has it open; the end of the program does not count as closing it.
class MonitorDialog : public CustomDialog
{
    Q_OBJECT

public slots:
    /// Shows the window in front.
    void present();

    /// Shows or hides the window, as its option says. A window that comes up comes in front.
    void restoreVisibility();

signals:
    /// The user has closed the window.
    void dialogHidden();

protected:
    MonitorDialog(QWidget* parent, const QString& visibilityOption);

private:
    QString m_visibilityOption;
};

#pragma once

#include "framework/MessageDialog.h"

class CvsCommand;

/// Asks, as the program is to end, whether to wait for a cvs command that writes. Waiting is the default, and
/// also what Escape or closing the dialog means: the user sees when the write has ended. Quitting at once
/// leaves cvs to finish by itself, in the @p process that the question names, so that one that hangs can be
/// ended.
class WaitForCvsDialog : public MessageDialog
{
    Q_OBJECT

public:
    WaitForCvsDialog(QWidget* parent, const CvsCommand& write, qint64 process);

    [[nodiscard]] QPushButton* quitNowButton() const { return m_quitNowButton; }

signals:
    void quitNowChosen();

private:
    QPushButton* m_quitNowButton;
};

#pragma once

#include "framework/MessageDialog.h"

class CvsCommand;

/// Asks, as the program is to end, whether to let a cvs command that writes run to its end. Waiting is the
/// default, and also what Escape or closing the dialog means: quitting at once may leave a change half made.
class WaitForCvsDialog : public MessageDialog
{
    Q_OBJECT

public:
    WaitForCvsDialog(QWidget* parent, const CvsCommand& write);

    [[nodiscard]] QPushButton* quitNowButton() const { return m_quitNowButton; }

signals:
    void quitNowChosen();

private:
    QPushButton* m_quitNowButton;
};

#include "app/WaitForCvsDialog.h"

#include "cvs/CvsCommand.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

WaitForCvsDialog::WaitForCvsDialog(QWidget* parent, const CvsCommand& write)
    : MessageDialog(parent, OkButton | Separator, IconNames::warning),
      m_quitNowButton(new QPushButton(IconEngine::get(IconNames::exit), tr("Quit Now"), this))
{
    DebugOutput::write("WaitForCvsDialog::WaitForCvsDialog.\n");
    setText(tr("cvs is still running '%1'. Wait for it to end?").arg(write.name()));

    okButton()->setText(tr("Wait"));
    okButton()->setIcon(IconEngine::get(IconNames::dialogOk));
    buttonLayout()->addWidget(m_quitNowButton);
    connect(m_quitNowButton, &QPushButton::clicked, this, [this] {
        close();
        emit quitNowChosen();
    });
}

/*
 * Turns a message dialog into a choice between waiting, on the renamed OK button, and quitting, on
 * an added one. Only the second choice emits a signal; the caller hears nothing of the first.
 */
#include "app/WaitForCvsDialog.h"

#include "cvs/CvsCommand.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

WaitForCvsDialog::WaitForCvsDialog(QWidget* parent, const CvsCommand& write, qint64 process)
    : MessageDialog(parent, OkButton | Separator, IconNames::warning),
      m_quitNowButton(new QPushButton(IconEngine::get(IconNames::exit), tr("Quit Now"), this))
{
    DebugOutput::write("WaitForCvsDialog::WaitForCvsDialog.\n");
    setText(
        tr("cvs is still running '%1'. Wait for it to end?\n\n"
           "\"Quit Now\" ends the program at once, and leaves cvs to finish by itself. Should it hang, it "
           "runs on until you end it with 'kill %2'.")
            .arg(write.name())
            .arg(process));

    okButton()->setText(tr("Wait"));
    okButton()->setIcon(IconEngine::get(IconNames::dialogOk));
    buttonLayout()->addWidget(m_quitNowButton);
    connect(m_quitNowButton, &QPushButton::clicked, this, [this] {
        // Closing alone means to wait, so the signal must follow. Shutdown answers it by ending
        // the event loop.
        close();
        emit quitNowChosen();
    });
}

#include "app/Shutdown.h"

#include "app/MainWindow.h"
#include "app/WaitForCvsDialog.h"
#include "app/browser/FileSelectionFrame.h"
#include "app/commands/ModalNotice.h"
#include "app/revisions/RevisionFrame.h"
#include "cvs/CvsInterface.h"
#include "foundation/DebugOutput.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

void quitNow()
{
    // Not quit(), which first closes the windows and lets any of them refuse.
    QCoreApplication::exit(0);
}

} // namespace

Shutdown::Shutdown(MainWindow& window, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_interfaces{&window.fileSelectionFrame().cvsInterface(), &window.revisionFrame().cvsInterface()}
{}

void Shutdown::request(BaseCoreApplication::QuitRequest request)
{
    DebugOutput::trace(
        1, "Shutdown::request - from outside: ", request == BaseCoreApplication::QuitRequest::FromOutside);
    if (request == BaseCoreApplication::QuitRequest::FromOutside) {
        if (std::exchange(m_requestedFromOutside, true))
            return quitNow();

        // Whoever sent it waits for no answer.
        if (m_question)
            m_question->close();
    }

    const std::optional<CvsCommand> write = _runningWrite();
    if (!write)
        return quitNow();

    if (!m_waiting)
        _wait(*write);
    if (request == BaseCoreApplication::QuitRequest::FromUser && !m_question)
        _ask(*write);
}

std::optional<CvsCommand> Shutdown::_runningWrite() const
{
    for (const CvsInterface* cvs : m_interfaces) {
        if (std::optional<CvsCommand> write = cvs->runningWrite())
            return write;
    }
    return std::nullopt;
}

void Shutdown::_wait(const CvsCommand& write)
{
    DebugOutput::write("Shutdown::_wait.\n");
    m_waiting = true;
    m_window.showQuitting(write);
    for (CvsInterface* cvs : std::as_const(m_interfaces)) {
        connect(cvs, &CvsInterface::woundDown, this, &Shutdown::_endIfQuiet);
        cvs->windDown();
    }
}

void Shutdown::_ask(const CvsCommand& write)
{
    m_question = new WaitForCvsDialog(&m_window, write);
    connect(m_question, &WaitForCvsDialog::quitNowChosen, this, quitNow);
    ModalNotice::show(m_question);
}

void Shutdown::_endIfQuiet() const
{
    if (std::ranges::all_of(m_interfaces, &CvsInterface::isWoundDown))
        quitNow();
}

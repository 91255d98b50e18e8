/*
 * Decides on each request whether the event loop can end now or must wait for a cvs write. Without
 * a write it ends at once; otherwise the first request saves, winds both engines down and listens
 * for their woundDown signals, the last of which ends the loop. Later requests come through the
 * same path, but never start the waiting twice.
 */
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

Shutdown::Shutdown(MainWindow& window, BaseCoreApplication& application)
    : QObject(&application),
      m_application(application),
      m_window(window),
      m_interfaces{&window.fileSelectionFrame().cvsInterface(), &window.revisionFrame().cvsInterface()}
{}

void Shutdown::request(BaseCoreApplication::QuitRequest request)
{
    DebugOutput::trace(
        1, "Shutdown::request - from outside: ", request == BaseCoreApplication::QuitRequest::FromOutside);
    if (request == BaseCoreApplication::QuitRequest::FromOutside) {
        // The exchange yields the old value: false for the first request from outside, which goes
        // on below, and true for the second, which ends the program.
        if (std::exchange(m_requestedFromOutside, true))
            return quitNow();

        // Whoever sent it waits for no answer.
        if (m_question)
            m_question->close();
    }

    const CvsInterface* writer = _writer();
    if (!writer)
        return quitNow();

    const CvsCommand write = *writer->runningWrite();
    if (!m_waiting)
        _wait(write);
    // The QPointer is null again once the dialog is deleted, so a user who asks again gets a new
    // question, but never two at a time.
    if (request == BaseCoreApplication::QuitRequest::FromUser && !m_question)
        _ask(write, writer->processId());
}

const CvsInterface* Shutdown::_writer() const
{
    const auto writes = [](const CvsInterface* cvs) { return cvs->runningWrite().has_value(); };
    const auto writer = std::ranges::find_if(m_interfaces, writes);
    return writer == m_interfaces.end() ? nullptr : *writer;
}

void Shutdown::_wait(const CvsCommand& write)
{
    DebugOutput::write("Shutdown::_wait.\n");
    m_waiting = true;

    // Whoever asked may grow tired of waiting, and kill the program. The window shows that it waits once
    // all is saved.
    m_application.saveAhead();
    m_window.showQuitting(write);
    for (CvsInterface* cvs : std::as_const(m_interfaces)) {
        // Connected before windDown(), so that an engine which is quiet at once, and says so from
        // within that call, is still heard.
        connect(cvs, &CvsInterface::woundDown, this, &Shutdown::_endIfQuiet);
        cvs->windDown();
    }
}

void Shutdown::_ask(const CvsCommand& write, qint64 process)
{
    m_question = new WaitForCvsDialog(&m_window, write, process);
    connect(m_question, &WaitForCvsDialog::quitNowChosen, this, quitNow);
    ModalNotice::show(m_question);
}

void Shutdown::_endIfQuiet() const
{
    // Either engine's signal leads here. If the browser's ends first while the revision list's
    // still writes, nothing happens until the second signal.
    if (std::ranges::all_of(m_interfaces, &CvsInterface::isWoundDown))
        quitNow();
}

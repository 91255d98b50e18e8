#include "app/commands/CvsReporter.h"

#include "app/commands/CvsLockDialog.h"
#include "app/commands/ModalNotice.h"
#include "cvs/CvsInterface.h"
#include "framework/InformationDialog.h"

CvsReporter::CvsReporter(CvsInterface& cvs, QWidget* window) : QObject(window), m_cvs(cvs), m_window(window)
{
    connect(&cvs, &CvsInterface::lockFound, this, &CvsReporter::_askAboutLock);
    connect(&cvs, &CvsInterface::commandFailed, this, &CvsReporter::_showFailure);
}

void CvsReporter::_askAboutLock(const QString& user, const QString& directory)
{
    auto* dialog = new CvsLockDialog(m_window, user, directory);
    connect(dialog, &QDialog::accepted, &m_cvs, [this] { m_cvs.abort(CvsCommand::ALL); });

    // Once the lock has gone by itself, a late answer would abort commands that it never held up.
    connect(&m_cvs, &CvsInterface::commandCompleted, dialog, &QDialog::reject);
    ModalNotice::show(dialog);
}

void CvsReporter::_showFailure(const CvsCommand& command, const QString& message)
{
    // These run unasked and fail only when cvs does not start, which an open dialog has said already.
    constexpr int enquiries = CvsCommand::STATUS | CvsCommand::FAKE_UPDATE | CvsCommand::LOG;
    if ((command.type() & enquiries) && m_failureDialog)
        return;

    auto* dialog = new InformationDialog(m_window, message.trimmed());
    m_failureDialog = dialog;
    ModalNotice::show(dialog);
}

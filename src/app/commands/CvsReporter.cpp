#include "app/commands/CvsReporter.h"

#include "app/commands/CvsLockDialog.h"
#include "app/commands/ModalNotice.h"
#include "cvs/CvsInterface.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"

#include <utility>

namespace {

/// More would not fit on the screen.
constexpr qsizetype mostFailuresShown = 3;

} // namespace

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
    // A query fails only when cvs does not start. Said at every refresh, that would keep the user from
    // doing anything about it.
    const QString program = OptionStore::get().text("CVS");
    if ((command.type() & CvsCommand::queries) &&
        (std::exchange(m_reportedProgram, program) == program || m_failureDialog))
        return;

    if (!m_failureDialog) {
        m_failures = {message};
        m_failureDialog = new InformationDialog(m_window, message);
        connect(m_failureDialog, &QDialog::finished, this, [this] { m_failureDialog.clear(); });
        ModalNotice::show(m_failureDialog);
    } else if (!m_failures.contains(message)) {
        _addFailure(message);
    }
}

void CvsReporter::_addFailure(const QString& message)
{
    m_failures << message;
    QStringList shown = m_failures.mid(0, mostFailuresShown);
    if (const qsizetype others = m_failures.size() - shown.size(); others > 0)
        shown << tr("... and %1 more; see the log.").arg(others);

    m_failureDialog->setText(shown.join("\n\n"));
    m_failureDialog->adjustSize();
    m_failureDialog->centerOnParent();
}

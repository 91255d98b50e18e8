/*
 * The option follows what the user does: present() sets it, the finished signal clears it, and
 * restoreVisibility() brings the window in line with it.
 */
#include "app/commands/MonitorDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"

#include <QShortcut>

MonitorDialog::MonitorDialog(QWidget* parent, const QString& visibilityOption)
    : CustomDialog(parent, OkButton), m_visibilityOption(visibilityOption)
{
    _removeMargins();
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);

    // Escape hides a dialog without a close event, but every way of closing it ends here.
    connect(this, &QDialog::finished, this, [this] {
        DebugOutput::trace(1, metaObject()->className(), "::closeEvent.");
        OptionStore::get().set(m_visibilityOption, false);
        emit dialogHidden();
    });
}

void MonitorDialog::present()
{
    OptionStore::get().set(m_visibilityOption, true);
    show();
    raise();
}

void MonitorDialog::restoreVisibility()
{
    // hide() does not emit finished, so the option stays as it is and dialogHidden() is not sent.
    if (!OptionStore::get().get<bool>(m_visibilityOption))
        hide();
    else if (!isVisible())
        present();
}

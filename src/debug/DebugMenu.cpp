/*
 * Builds a menu with an entry for each flag set, and opens the matching window when one is chosen.
 * The counter and icon cache windows are kept, and refreshed each time before they are shown,
 * while the other two are made anew for each call. As an event filter on its parent, the menu also
 * switches its own entry there on and off with the Shift key.
 */
#include "debug/DebugMenu.h"

#include "debug/CounterDialog.h"
#include "debug/IconCacheDialog.h"
#include "foundation/DebugOutput.h"
#include "options/OptionDialog.h"
#include "options/SystemEnvironmentDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

void present(BaseDialog* dialog)
{
    dialog->centerOnWidget(QApplication::activeWindow()).show();
    dialog->uniconify();
}

} // namespace

DebugMenu::DebugMenu(QWidget* parent, Flags flags) : QMenu(tr("Debug"), parent), Counter("DebugMenu")
{
    DebugOutput::write("DebugMenu::DebugMenu.\n");

    if (flags.testFlag(Counters))
        addAction(tr("Object Counters"), this, &DebugMenu::_showCounterDialog);
    if (flags.testFlag(IconCache))
        addAction(tr("Icon Cache"), this, &DebugMenu::_showIconCacheDialog);
    if (flags.testFlag(SystemEnvironment))
        addAction(tr("System environment"), this, &DebugMenu::_showSystemEnvironment);
    if (flags.testFlag(RunTimeOptions))
        addAction(tr("Run-time options"), this, &DebugMenu::_showOptions);

    if (parent)
        parent->installEventFilter(this);
}

bool DebugMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // Pressing Shift shows the entry and releasing it hides it; other keys change nothing.
        if (isKey && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            menuAction()->setVisible(event->type() == QEvent::KeyPress);
        else if (event->type() == QEvent::Show)
            menuAction()->setVisible(false);
    }
    // The event is passed on, so the parent still handles its keys as usual.
    return QMenu::eventFilter(watched, event);
}

void DebugMenu::_showCounterDialog()
{
    DebugOutput::write("DebugMenu::_ShowCounterDialog.\n");
    // The dialog is destroyed together with its parent window; the QPointer is then null, and a
    // new dialog is made for the window active now.
    if (!m_counterDialog)
        m_counterDialog = new CounterDialog(QApplication::activeWindow());
    m_counterDialog->update();
    present(m_counterDialog);
}

void DebugMenu::_showIconCacheDialog()
{
    DebugOutput::write("DebugMenu::_ShowIconCacheDialog.\n");
    if (!m_iconCacheDialog)
        m_iconCacheDialog = new IconCacheDialog(this);
    m_iconCacheDialog->update();
    present(m_iconCacheDialog);
}

void DebugMenu::_showSystemEnvironment()
{
    DebugOutput::write("DebugMenu::_showSystemEnvironment.\n");
    present(new SystemEnvironmentDialog(QApplication::activeWindow()));
}

void DebugMenu::_showOptions()
{
    DebugOutput::write("DebugMenu::_showOptions.\n");
    present(new OptionDialog(QApplication::activeWindow()));
}

/*
 * Keeps one checkable action for each view mode, and a map from action to mode that is read both
 * ways: backwards to check the current mode as the menu opens, forwards to announce the chosen
 * one.
 */
#include "app/ViewModeMenu.h"

#include "foundation/DebugOutput.h"

#include <QActionGroup>

ViewModeMenu::ViewModeMenu(QWidget* parent, const FileSelectionFrame& browser)
    : QMenu(parent), Counter("ViewModeMenu"), m_browser(browser), m_group(new QActionGroup(this))
{
    DebugOutput::write("ViewModeMenu::ViewModeMenu.\n");
    _addMode(tr("Icons"), FileSelectionFrame::Icons);
    _addMode(tr("Details"), FileSelectionFrame::Details);

    connect(this, &QMenu::aboutToShow, this, &ViewModeMenu::_update);
    connect(m_group, &QActionGroup::triggered, this, &ViewModeMenu::_selectViewMode);
}

void ViewModeMenu::_update()
{
    DebugOutput::write("ViewModeMenu::_update.\n");
    // setChecked() does not emit triggered(), so opening the menu selects nothing. The lookup
    // needs an entry for every mode the browser can report.
    m_modes.key(m_browser.viewMode())->setChecked(true);
}

void ViewModeMenu::_selectViewMode(QAction* action)
{
    DebugOutput::write("ViewModeMenu::_selectViewMode.\n");
    emit viewModeSelected(m_modes.value(action));
}

void ViewModeMenu::_addMode(const QString& text, FileSelectionFrame::ViewMode mode)
{
    QAction* action = m_group->addAction(addAction(text));
    action->setCheckable(true);
    m_modes.insert(action, mode);
}

/*
 * Builds the entries anew each time the menu opens, so they follow changes made to the columns
 * elsewhere, and applies a click to the view at once. The view may be destroyed before the menu:
 * m_target is then null and both slots do nothing.
 */
#include "views/ColumnSelectionMenu.h"

#include "foundation/DebugOutput.h"
#include "views/TreeView.h"

#include <QHeaderView>

ColumnSelectionMenu::ColumnSelectionMenu(QWidget* parent, QTreeView* target, const QString& title)
    : ColumnMenu(parent, title), Counter("ColumnSelectionMenu"), m_target(target)
{
    DebugOutput::write("ColumnSelectionMenu::ColumnSelectionMenu.\n");
    connect(this, &QMenu::aboutToShow, this, &ColumnSelectionMenu::_updateActions);
    connect(this, &QMenu::triggered, this, &ColumnSelectionMenu::_updateSelectedColumns);
}

void ColumnSelectionMenu::_updateActions()
{
    DebugOutput::write("ColumnSelectionMenu::_updateActions.\n");
    if (!m_target)
        return;

    const QHeaderView& header = *m_target->header();
    // With five columns of which four are hidden, 5 - 4 is 1, and the entry of the shown one is
    // disabled below.
    const bool oneIsLeft = header.count() - header.hiddenSectionCount() == 1;
    for (QAction* action : _makeColumnActions(header)) {
        const bool shown = !header.isSectionHidden(_columnOf(action));
        action->setChecked(shown);
        action->setDisabled(shown && oneIsLeft);
    }
}

void ColumnSelectionMenu::_updateSelectedColumns(QAction* action)
{
    DebugOutput::write("ColumnSelectionMenu::_updateSelectedColumns.\n");
    const int column = _columnOf(action);
    if (column < 0 || !m_target)
        return;

    // A checkable action is toggled before triggered() is emitted, so isChecked() is already the
    // new state.
    m_target->setColumnHidden(column, !action->isChecked());
    if (auto* view = qobject_cast<TreeView*>(m_target))
        view->saveMask();
}

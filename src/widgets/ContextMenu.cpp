/*
 * Opens at its parent's request, and hides disabled actions just while it is open. _hideActions()
 * records the actions that it hides itself, so _showActions() does not reveal those that were
 * invisible before.
 */
#include "widgets/ContextMenu.h"

#include "foundation/DebugOutput.h"

#include <QAbstractScrollArea>

#include <utility>

ContextMenu::ContextMenu(QWidget* parent) : BaseContextMenu(parent)
{
    DebugOutput::write("ContextMenu::ContextMenu.\n");
    // The parent sends customContextMenuRequested() only under this policy. It must not be null.
    parent->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(parent, &QWidget::customContextMenuRequested, this, &ContextMenu::_raise);
    connect(this, &QMenu::aboutToShow, this, &ContextMenu::_hideActions);
    connect(this, &QMenu::aboutToHide, this, &ContextMenu::_showActions);
}

void ContextMenu::_raise(const QPoint& point)
{
    // A scroll area reports the point in the coordinates of its viewport.
    const auto* area = qobject_cast<QAbstractScrollArea*>(parentWidget());
    exec((area ? area->viewport() : parentWidget())->mapToGlobal(point));
}

void ContextMenu::_hideActions()
{
    DebugOutput::write("ContextMenu::_hideActions\n");
    if (!hideDisabledActions())
        return;

    for (QAction* action : actions()) {
        if (action->isVisible() && !action->isEnabled()) {
            DebugOutput::trace(1, "ContextMenu::_hideActions - hiding: ", action->text());
            action->setVisible(false);
            m_hiddenActions.append(action);
        }
    }
}

void ContextMenu::_showActions()
{
    // Taking the list leaves it empty for the next opening. An action that was deleted meanwhile
    // has become null here and is skipped.
    for (const QPointer<QAction>& action : std::exchange(m_hiddenActions, {})) {
        if (action)
            action->setVisible(true);
    }
}

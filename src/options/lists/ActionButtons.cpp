/*
 * Builds an action for each command, puts it into the list widget and its context menu, and ties a
 * button to it in both directions: a click triggers the action, and the action's enabled state
 * sets the button's.
 */
#include "options/lists/ActionButtons.h"

#include "icons/IconEngine.h"
#include "widgets/ContextMenu.h"

#include <QPushButton>

ActionButtons::ActionButtons(QWidget* list) : m_list(list), m_menu(new ContextMenu(list))
{
    setContentsMargins({});
    setSpacing(5);
    addStretch(1);
}

QAction* ActionButtons::_add(const QString& iconName, const QString& text, const QString& toolTip)
{
    auto* action = new QAction(IconEngine::get(iconName), text, m_list);
    action->setToolTip(toolTip);
    m_list->addAction(action);
    m_menu->addAction(action);

    auto* button = new QPushButton(action->icon(), text, m_list->parentWidget());
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    // The stretch stays last and keeps the buttons at the top: the first goes to index 0, the
    // second to 1.
    insertWidget(count() - 1, button);
    return action;
}

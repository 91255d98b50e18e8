/*
 * Puts checkable entries in an action group, which keeps at most one of them checked, and passes
 * on the value of the entry that is triggered. checkChoice() sets the check mark without
 * triggering, so chosen() is not sent.
 */
#include "widgets/ChoiceMenu.h"

#include <QActionGroup>

ChoiceMenu::ChoiceMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent), m_group(new QActionGroup(this))
{
    connect(m_group, &QActionGroup::triggered, this,
            [this](const QAction* action) { emit chosen(action->data()); });
}

void ChoiceMenu::addChoice(const QString& text, const QVariant& value)
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    action->setData(value);
    m_group->addAction(action);
}

void ChoiceMenu::checkChoice(const QVariant& value)
{
    for (QAction* action : m_group->actions()) {
        if (action->data() == value)
            action->setChecked(true);
    }
}

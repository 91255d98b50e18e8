/*
 * While hiding is switched on, keeps disabled actions out of the menu and holds a new separator
 * back until an entry is appended after it. addSeparator() hides and remembers the separator, and
 * actionEvent() reveals it when that entry arrives.
 */
#include "widgets/BaseContextMenu.h"

#include <QActionEvent>

#include <utility>

BaseContextMenu::BaseContextMenu(QWidget* parent) : QMenu(parent), Counter("BaseContextMenu")
{
    ensurePolished();
}

void BaseContextMenu::addAction(QAction* action)
{
    if (_accepts(action))
        QMenu::addAction(action);
}

void BaseContextMenu::insertAction(QAction* before, QAction* action)
{
    if (_accepts(action))
        QMenu::insertAction(before, action);
}

QAction* BaseContextMenu::addSeparator()
{
    QAction* separator = QMenu::addSeparator();
    if (m_hideDisabledActions) {
        separator->setVisible(false);
        // A second separator in a row takes the place of the pending one, which then stays hidden,
        // so no double line appears.
        m_pendingSeparator = separator;
    }
    return separator;
}

void BaseContextMenu::actionEvent(QActionEvent* event)
{
    QMenu::actionEvent(event);

    // Every way to append an entry comes by here, submenus included.
    const bool appended = event->type() == QEvent::ActionAdded && !event->before();
    if (appended && m_pendingSeparator && !event->action()->isSeparator())
        std::exchange(m_pendingSeparator, nullptr)->setVisible(true);
}

bool BaseContextMenu::_accepts(const QAction* action) const
{
    return !m_hideDisabledActions || action->isEnabled();
}

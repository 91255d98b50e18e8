#pragma once

#include <QAction>
#include <QVBoxLayout>

class ContextMenu;

/// The column of buttons beside a list. Each command is one action, which is offered both by a button and
/// in the list's context menu; enabling the action enables both.
class ActionButtons : public QVBoxLayout
{
public:
    explicit ActionButtons(QWidget* list);

    /// Adds a command that calls @p slot of @p receiver.
    template <typename Receiver, typename Slot>
    QAction* add(const QString& iconName, const QString& text, const QString& toolTip, Receiver* receiver,
                 Slot slot)
    {
        QAction* action = _add(iconName, text, toolTip);
        connect(action, &QAction::triggered, receiver, slot);
        return action;
    }

private:
    QAction* _add(const QString& iconName, const QString& text, const QString& toolTip);

    QWidget* m_list;
    ContextMenu* m_menu;
};

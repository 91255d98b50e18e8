#pragma once

#include "widgets/BaseContextMenu.h"

#include <QList>
#include <QPointer>

/// A menu that is filled once, and opens whenever its parent is asked for a context menu.
///
/// With setHideDisabledActions(), it hides the actions that are disabled at the time it opens. Switch
/// that on after filling it, or those that are disabled meanwhile are never added.
class ContextMenu : public BaseContextMenu
{
    Q_OBJECT

public:
    explicit ContextMenu(QWidget* parent);

private:
    void _raise(const QPoint& point);
    void _hideActions();
    void _showActions();

    QList<QPointer<QAction>> m_hiddenActions;
};

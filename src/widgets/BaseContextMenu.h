#pragma once

#include "foundation/Counter.h"

#include <QMenu>
#include <QPointer>

/// A menu that can leave disabled actions out, and then shows a separator only if an entry follows it.
class BaseContextMenu : public QMenu, public Counter
{
public:
    explicit BaseContextMenu(QWidget* parent = nullptr);

    /// Takes effect on what is added afterwards. Off at first.
    void setHideDisabledActions(bool hide) { m_hideDisabledActions = hide; }
    [[nodiscard]] bool hideDisabledActions() const { return m_hideDisabledActions; }

    using QMenu::addAction;
    void addAction(QAction* action);
    void insertAction(QAction* before, QAction* action);
    QAction* addSeparator();

protected:
    void actionEvent(QActionEvent* event) override;

private:
    [[nodiscard]] bool _accepts(const QAction* action) const;

    bool m_hideDisabledActions = false;
    QPointer<QAction> m_pendingSeparator;
};

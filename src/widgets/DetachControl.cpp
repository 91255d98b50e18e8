/*
 * Gives a panel its actions for detaching, staying on top and stickiness, and offers them in a
 * context menu. The detach action and the drag monitor merely send toggleRequested(); the state
 * changes in setDetached(). That state has no field of its own: the panel counts as detached while
 * the drag monitor is enabled.
 */
#include "widgets/DetachControl.h"

#include "foundation/DebugOutput.h"
#include "widgets/BaseContextMenu.h"
#include "widgets/WidgetDragMonitor.h"

DetachControl::DetachControl(QWidget* panel)
    : QObject(panel),
      m_panel(panel),
      m_dragMonitor(new WidgetDragMonitor(panel, WidgetDragMonitor::Move | WidgetDragMonitor::Resize)),
      m_detachAction(panel->addAction(QString())),
      m_staysOnTopAction(panel->addAction(tr("Keep Above"))),
      m_stickyAction(panel->addAction(tr("Sticky")))
{
    m_detachAction->setToolTip(tr("Dock/undock panel"));
    m_staysOnTopAction->setCheckable(true);
    m_stickyAction->setToolTip(tr("Make window appear on all desktops"));
    m_stickyAction->setCheckable(true);
    setDetached(false);

    connect(m_detachAction, &QAction::triggered, this, &DetachControl::toggleRequested);
    connect(m_dragMonitor, &WidgetDragMonitor::stateChangeRequest, this, &DetachControl::toggleRequested);
    connect(m_staysOnTopAction, &QAction::toggled, this, &DetachControl::_toggleStaysOnTop);

    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this, &DetachControl::_updateContextMenu);
}

bool DetachControl::isDetached() const
{
    return m_dragMonitor->isEnabled();
}

void DetachControl::setDetached(bool detached)
{
    // This has to come first, because _toggleStaysOnTop() below asks isDetached().
    m_dragMonitor->setEnabled(detached);
    m_detachAction->setText(detached ? tr("Attach") : tr("Detach"));
    m_staysOnTopAction->setEnabled(detached);
    m_stickyAction->setEnabled(detached);
    // The check mark is kept while the panel is attached, and takes effect on its window here when
    // it is detached.
    _toggleStaysOnTop(m_staysOnTopAction->isChecked());
}

void DetachControl::_toggleStaysOnTop(bool staysOnTop)
{
    DebugOutput::write("DetachControl::_toggleStaysOnTop.\n");
    // An attached panel may share its window with other widgets, so the flags of that window are
    // left alone.
    if (!isDetached())
        return;

    // A change of flags hides the window.
    QWidget* window = m_panel->window();
    const bool wasShown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, staysOnTop);
    window->setVisible(wasShown);
    emit staysOnTopApplied(staysOnTop);
}

void DetachControl::_updateContextMenu(const QPoint& position)
{
    DebugOutput::write("DetachControl::_updateContextMenu.\n");
    auto* menu = new BaseContextMenu(m_panel);
    // A menu is made for each request and deletes itself on closing. The actions belong to the
    // panel and outlast it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // This must precede the loop, since the menu tests each action as it is added. While the panel
    // is attached, just "Detach" gets in.
    menu->setHideDisabledActions(true);
    for (QAction* action : {m_detachAction, m_staysOnTopAction, m_stickyAction})
        menu->addAction(action);
    menu->popup(m_panel->mapToGlobal(position));
}

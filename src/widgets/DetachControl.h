#pragma once

#include <QObject>

class QAction;
class WidgetDragMonitor;

/// The actions, context menu and mouse gestures of a panel that can become a window of its own.
///
/// The panel's owner does the moving when toggleRequested() asks for it, and reports with setDetached().
class DetachControl : public QObject
{
    Q_OBJECT

public:
    explicit DetachControl(QWidget* panel);

    /// "Detach" or "Attach", whichever is possible.
    [[nodiscard]] QAction& detachAction() const { return *m_detachAction; }

    /// "Keep Above", enabled while detached.
    [[nodiscard]] QAction& staysOnTopAction() const { return *m_staysOnTopAction; }

    /// "Sticky", enabled while detached. It has no effect: Qt cannot put a window on all desktops.
    [[nodiscard]] QAction& stickyAction() const { return *m_stickyAction; }

    [[nodiscard]] WidgetDragMonitor& dragMonitor() const { return *m_dragMonitor; }

    [[nodiscard]] bool isDetached() const;

    /// With true, the panel must be in its floating window already.
    void setDetached(bool detached);

signals:
    void toggleRequested();

    /// The floating window has been told whether to stay above others.
    void staysOnTopApplied(bool staysOnTop);

private:
    void _toggleStaysOnTop(bool staysOnTop);
    void _updateContextMenu(const QPoint& position);

    QWidget* m_panel;
    WidgetDragMonitor* m_dragMonitor;
    QAction* m_detachAction;
    QAction* m_staysOnTopAction;
    QAction* m_stickyAction;
};

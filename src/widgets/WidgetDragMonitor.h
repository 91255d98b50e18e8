#pragma once

#include "foundation/Counter.h"
#include "widgets/MultipleClickCounter.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QMouseEvent;

/// Turns mouse gestures on a detachable panel into moves and resizes of its window, and into requests
/// to detach or attach it.
///
/// It watches its parent, and any other widget on which it is installed as an event filter.
class WidgetDragMonitor : public QObject, public Counter
{
    Q_OBJECT

public:
    enum Mode
    {
        /// Dragging moves the window.
        Move = 1,
        /// Dragging with Shift pulls the window's nearest corner.
        Resize = 2
    };
    Q_DECLARE_FLAGS(Modes, Mode)

    explicit WidgetDragMonitor(QWidget* parent, Modes modes = Move);

    /// Whether dragging changes the window. Off at first.
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void setEnabled(bool enabled);
    void toggleState() { setEnabled(!m_enabled); }

signals:
    /// Sent on a double click; and, while disabled, on a drag or a press that is held.
    void stateChangeRequest();

private:
    bool _pressed(QWidget* widget, const QMouseEvent& event);
    bool _moved(const QMouseEvent& event);
    void _held();
    void _resizeWindow(const QMouseEvent& event);
    void _resetDrag();

    Modes m_modes;
    bool m_enabled = false;
    MultipleClickCounter m_clickCounter{this, 2};
    QTimer m_holdTimer{this};

    /// The widget on which the left button is down, and where in it.
    QPointer<QWidget> m_target;
    QPoint m_origin;
    bool m_dragging = false;

    /// The two edges that a resize pulls; none during a move.
    Qt::Edges m_edges;
    QSize m_windowSize;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WidgetDragMonitor::Modes)

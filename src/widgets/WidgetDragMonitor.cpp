/*
 * Moves or resizes a window, or asks for a change of state, from the mouse events that an event
 * filter sees. A press records its widget, the point and, with Shift in Resize mode, a corner;
 * later moves of that widget use this record, and a release, a new press or switching off clears
 * it. While the monitor is disabled, drags and holds end in stateChangeRequest() instead.
 */
#include "widgets/WidgetDragMonitor.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

// In a 200 by 100 widget, (150, 20) gives the right and top edges; a point exactly in the middle
// counts as right or bottom.
Qt::Edges nearestCorner(const QPoint& point, const QSize& size)
{
    return {point.x() < size.width() / 2 ? Qt::LeftEdge : Qt::RightEdge,
            point.y() < size.height() / 2 ? Qt::TopEdge : Qt::BottomEdge};
}

} // namespace

WidgetDragMonitor::WidgetDragMonitor(QWidget* parent, Modes modes)
    : QObject(parent), Counter("WidgetDragMonitor"), m_modes(modes)
{
    parent->installEventFilter(this);
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &WidgetDragMonitor::_held);
}

bool WidgetDragMonitor::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return object->isWidgetType() &&
               _pressed(static_cast<QWidget*>(object), *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return object == m_target && _moved(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        _resetDrag();
        return true;
    default:
        return false;
    }
}

void WidgetDragMonitor::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        _resetDrag();
}

bool WidgetDragMonitor::_pressed(QWidget* widget, const QMouseEvent& event)
{
    _resetDrag();
    const bool resizes =
        m_enabled && m_modes.testFlag(Resize) && event.modifiers().testFlag(Qt::ShiftModifier);
    if (event.button() != Qt::LeftButton || !(resizes || m_modes.testFlag(Move)))
        return false;

    m_target = widget;
    m_origin = event.pos();
    if (resizes) {
        m_edges = nearestCorner(m_origin, widget->size());
        m_windowSize = widget->window()->size();
    } else if (m_clickCounter.increment() == 2) {
        emit stateChangeRequest();
    } else {
        // A second press within this time goes through _resetDrag(), which stops the timer, so a
        // double click is not taken for a hold as well.
        m_holdTimer.start(QApplication::doubleClickInterval());
    }
    return true;
}

bool WidgetDragMonitor::_moved(const QMouseEvent& event)
{
    // The release gets lost if the panel changes windows under the pointer.
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        _resetDrag();
        return false;
    }

    m_holdTimer.stop();
    // Once set, this stays set until _resetDrag(), so a drag goes on when the pointer comes back
    // near its origin.
    m_dragging |= (event.pos() - m_origin).manhattanLength() >= QApplication::startDragDistance();
    if (!m_dragging)
        return false;

    QWidget* window = m_target->window();
    if (!m_enabled)
        emit stateChangeRequest();
    else if (m_edges)
        _resizeWindow(event);
    else
        window->move(event.globalPosition().toPoint() - m_target->mapTo(window, m_origin));
    return true;
}

void WidgetDragMonitor::_held()
{
    if (!m_enabled)
        emit stateChangeRequest();
}

void WidgetDragMonitor::_resizeWindow(const QMouseEvent& event)
{
    QWidget* window = m_target->window();
    const QPoint pointer = event.globalPosition().toPoint();
    // The pull is counted from the press, so it is added to m_windowSize, the size at that time;
    // adding it to the current size would count earlier steps again.
    const QPoint pulled = event.pos() - m_origin;

    // An edge stops at the window's least size, so that it does not push the opposite one along.
    QRect geometry = window->geometry();
    // With a right edge at 299 and a least width of 100, the left edge stops at 299 + 1 - 100 =
    // 200, which leaves exactly 100 pixels.
    const QSize least = window->minimumSize().expandedTo({1, 1});
    if (m_edges.testFlag(Qt::LeftEdge))
        geometry.setLeft(std::min(pointer.x(), geometry.right() + 1 - least.width()));
    else
        geometry.setWidth(m_windowSize.width() + pulled.x());
    if (m_edges.testFlag(Qt::TopEdge))
        geometry.setTop(std::min(pointer.y(), geometry.bottom() + 1 - least.height()));
    else
        geometry.setHeight(m_windowSize.height() + pulled.y());
    window->setGeometry(geometry);
}

void WidgetDragMonitor::_resetDrag()
{
    m_holdTimer.stop();
    m_target = nullptr;
    m_dragging = false;
    m_edges = {};
}

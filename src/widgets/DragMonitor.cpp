/*
 * Filters the parent's mouse events and emits dragStarted() once a left press without modifiers is
 * followed by enough movement. The press stores the origin and arms the monitor, and the release
 * or the end of the drag disarms it.
 */
#include "widgets/DragMonitor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

DragMonitor::DragMonitor(QWidget* parent) : QObject(parent), Counter("DragMonitor::DragMonitor")
{
    parent->installEventFilter(this);
    // Some desktop styles move the whole window when a blank part of it is dragged.
    parent->setProperty("_kde_no_window_grab", true);
}

bool DragMonitor::eventFilter(QObject* object, QEvent* event)
{
    if (object != parent())
        return false;

    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (m_enabled && press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier) {
            m_dragInProgress = true;
            m_origin = press->pos();
        }
    } else if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 4
        // pixels is enough.
        if (m_enabled && m_dragInProgress && move->buttons().testFlag(Qt::LeftButton) &&
            (move->pos() - m_origin).manhattanLength() >= QApplication::startDragDistance())
            return !_startDrag();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_dragInProgress = false;
    }
    return false;
}

bool DragMonitor::_startDrag()
{
    // A slot may delete the parent, and this object with it, so members are touched only if the
    // pointer still holds.
    const QPointer<DragMonitor> self(this);
    emit dragStarted(m_origin);
    if (self)
        m_dragInProgress = false;
    return self;
}

/*
 * Watches the events of one widget to blank its mouse pointer after a rest. Mouse activity shows
 * the pointer and, if the monitor is enabled and the widget has the focus, restarts a one-shot
 * timer, whose timeout hides it.
 */
#include "text/editor/CursorMonitor.h"

#include <QEvent>
#include <QWidget>

CursorMonitor::CursorMonitor(QWidget& widget) : Counter("CursorMonitor"), m_widget(widget)
{
    m_timer.setSingleShot(true);
    setDelay(std::chrono::seconds(1));
    connect(&m_timer, &QTimer::timeout, this, &CursorMonitor::_hidePointer);
    // Without tracking, move events would come only while a button is held.
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
}

void CursorMonitor::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_timer.stop();
        _showPointer();
    }
}

bool CursorMonitor::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::Enter:
    case QEvent::Show:
    case QEvent::Hide:
        _showPointer();
        if (m_enabled && m_widget.hasFocus())
            m_timer.start();
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        _showPointer();
        break;
    default:
        break;
    }
    // The filter only observes; false lets the widget handle the event as usual.
    return false;
}

void CursorMonitor::_hidePointer()
{
    // Saving again while hidden would store the blank cursor as the one to bring back.
    if (m_hiddenPointer)
        return;
    m_hiddenPointer = m_widget.cursor();
    m_widget.setCursor(Qt::BlankCursor);
}

void CursorMonitor::_showPointer()
{
    if (const auto pointer = std::exchange(m_hiddenPointer, std::nullopt))
        m_widget.setCursor(*pointer);
}

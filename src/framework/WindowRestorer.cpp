#include "framework/WindowRestorer.h"

#include <QWidget>
#include <QWindowStateChangeEvent>

WindowRestorer::WindowRestorer(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void WindowRestorer::uniconify()
{
    if (!m_window->isMinimized())
        m_window->show();
    else if (m_wasMaximized)
        m_window->showMaximized();
    else
        m_window->showNormal();

    m_window->activateWindow();
    m_window->raise();
}

bool WindowRestorer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && m_window->isMinimized()) {
        // The window manager repeats the news; only the first tells what the window was before.
        const Qt::WindowStates oldState = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (!oldState.testFlag(Qt::WindowMinimized))
            m_wasMaximized = oldState.testFlag(Qt::WindowMaximized);
    }
    return false;
}

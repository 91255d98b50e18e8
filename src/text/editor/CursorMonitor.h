#pragma once

#include "foundation/Counter.h"

#include <QCursor>
#include <QTimer>

#include <optional>

/// Hides the mouse pointer over a focused widget once the mouse has rested for a while.
class CursorMonitor : public QObject, public Counter
{
public:
    explicit CursorMonitor(QWidget& widget);

    void setEnabled(bool enabled);
    void setDelay(std::chrono::milliseconds delay) { m_timer.setInterval(delay); }

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void _hidePointer();
    void _showPointer();

    QWidget& m_widget;
    bool m_enabled = true;
    QTimer m_timer;

    /// The pointer to bring back, while it is hidden.
    std::optional<QCursor> m_hiddenPointer;
};

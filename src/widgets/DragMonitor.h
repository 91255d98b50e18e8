#pragma once

#include "foundation/Counter.h"

#include <QObject>
#include <QPoint>

/// Tells when the user starts to drag its parent widget, which still gets every mouse event.
class DragMonitor : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit DragMonitor(QWidget* parent);

    /// On at first.
    void setDragEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isDragEnabled() const { return m_enabled; }

    /// True from the press until the release, or until the slots of dragStarted() have returned.
    [[nodiscard]] bool dragInProgress() const { return m_dragInProgress; }

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    /// @p origin is where the button went down, in the widget's coordinates.
    void dragStarted(const QPoint& origin);

private:
    /// Returns false if the drop has deleted the widget, which must then get no further event.
    bool _startDrag();

    bool m_enabled = true;
    bool m_dragInProgress = false;
    QPoint m_origin;
};

#pragma once

#include "foundation/Counter.h"

#include <QObject>
#include <QTimeLine>

class QAbstractScrollArea;
class QKeyEvent;
class QScrollBar;
class QWheelEvent;

/// Makes the page keys and the mouse wheel glide a scroll area instead of making it jump.
///
/// Creating one is enough: it belongs to the area, and follows the smooth-scrolling options.
class ScrollObject : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit ScrollObject(QAbstractScrollArea* parent);

    [[nodiscard]] bool isScrolling() const { return m_timeLine.state() == QTimeLine::Running; }

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool _keyPressed(const QKeyEvent& event);
    bool _wheelTurned(const QWheelEvent& event, QScrollBar* bar);
    void _scrollBy(QScrollBar* bar, int distance);
    void _scroll(int frame);
    void _finished();
    void _stop();
    void _updateConfiguration();

    QAbstractScrollArea* m_area;
    bool m_enabled = true;
    QTimeLine m_timeLine;

    /// The bar that is moving, from where, by how much, and where the last frame left it.
    QScrollBar* m_bar = nullptr;
    int m_start = 0;
    int m_distance = 0;
    int m_reached = 0;

    /// More was asked for during this run, so another one follows it.
    bool m_continuing = false;
};

#pragma once

#include "foundation/Counter.h"

#include <QObject>

class QAbstractScrollArea;
class QKeyEvent;
class QScrollBar;
class QTimeLine;
class QWheelEvent;

/// Makes the page keys and the mouse wheel glide a scroll area instead of making it jump.
///
/// Creating one is enough: it belongs to the area, and follows the smooth-scrolling options. A key or a
/// notch that comes during a glide adds its distance to what is left of it, and the glide starts again from
/// where the area stands, so that it moves as far as all of them together and never leaps.
class ScrollObject : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit ScrollObject(QAbstractScrollArea* parent);

    [[nodiscard]] bool isScrolling() const;

    /// Leaves the page keys to the area, for a view that moves its current item by a page, and glides to
    /// where the area would have jumped to show it.
    void setPageKeysMoveCurrent(bool moveCurrent) { m_pageKeysMoveCurrent = moveCurrent; }

    /// Moves @p bar to @p value: smoothly, unless smooth scrolling is switched off.
    void glideTo(QScrollBar* bar, int value);

    /// Moves @p bar by @p distance, as the contents have moved by as much under it, and a glide of that bar
    /// on its way along with it, so that the glide ends on the contents that it was heading for.
    void shift(QScrollBar* bar, int distance);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool _keyPressed(QKeyEvent* event);
    void _glideAfter(QKeyEvent* event);
    bool _wheelTurned(const QWheelEvent& event, QScrollBar* bar);
    void _glideBy(QScrollBar* bar, int distance);
    void _scroll(int frame);
    void _stop();
    void _updateConfiguration();

    QAbstractScrollArea* m_area;
    bool m_enabled = true;
    bool m_pageKeysMoveCurrent = false;
    bool m_isPassingKey = false;
    QTimeLine* m_timeLine;

    /// The bar that is moving, from where, by how much, and where the last frame left it.
    QScrollBar* m_bar = nullptr;
    int m_start = 0;
    int m_distance = 0;
    int m_reached = 0;
};

/*
 * Spans a rubber band between a start that is fixed in the contents and a pointer that is fixed in
 * the viewport. Pointer moves and the vertical scroll bar both lead to _follow(), which places the
 * band and announces it. A pointer outside the viewport starts a timer, whose steps move the bar
 * and so come back to _follow().
 */
#include "views/SelectionBand.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

constexpr std::chrono::milliseconds autoScrollInterval(100);

/// Enough for the band's border to lie out of sight where the band leaves the viewport.
constexpr int overhang = 8;

} // namespace

SelectionBand::SelectionBand(QAbstractScrollArea& view)
    : QRubberBand(Rectangle, view.viewport()), m_view(view)
{
    m_autoScrollTimer.setInterval(autoScrollInterval);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &SelectionBand::_autoScroll);
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &SelectionBand::_follow);
}

void SelectionBand::start(QPoint pointer)
{
    m_pointer = pointer;
    m_origin = pointer + _scrollOffset();
    setGeometry({pointer, QSize(0, 0)});
    show();
}

void SelectionBand::stretchTo(QPoint pointer)
{
    m_pointer = pointer;
    if (m_view.viewport()->rect().contains(pointer))
        m_autoScrollTimer.stop();
    else if (!m_autoScrollTimer.isActive())
        m_autoScrollTimer.start();
    _follow();
}

void SelectionBand::finish()
{
    m_autoScrollTimer.stop();
    hide();
}

QPoint SelectionBand::_scrollOffset() const
{
    return {m_view.horizontalScrollBar()->value(), m_view.verticalScrollBar()->value()};
}

void SelectionBand::_follow()
{
    if (isHidden())
        return;
    // A start at 300 in the contents lies at 50 in the viewport once the bar stands at 250. The
    // span puts the corners in order, so the pointer may also be above or left of the start.
    const QRect rect = QRect::span(m_origin - _scrollOffset(), m_pointer);
    // Only the drawn band is clipped; the signal carries the whole rectangle, with what has
    // scrolled out of sight.
    setGeometry(rect & m_view.viewport()->rect().adjusted(-overhang, -overhang, overhang, overhang));
    emit stretched(rect);
}

// A pointer that is out at the left or right only keeps the timer running, but scrolls nothing.
void SelectionBand::_autoScroll()
{
    if (m_pointer.y() < 0)
        m_view.verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    else if (m_pointer.y() > m_view.viewport()->height())
        m_view.verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
}

#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>

/// How far @p area is scrolled: what turns a point of its viewport into one of its contents.
[[nodiscard]] inline QPoint scrollPosition(const QAbstractScrollArea& area)
{
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

inline void setScrollPosition(QAbstractScrollArea& area, QPoint position)
{
    area.horizontalScrollBar()->setValue(position.x());
    area.verticalScrollBar()->setValue(position.y());
}

/// Scrolls an area back at the end of a scope: setting an editor's cursor always scrolls to it.
class ScrollPositionKeeper
{
public:
    explicit ScrollPositionKeeper(QAbstractScrollArea& area) : m_area(area), m_position(scrollPosition(area))
    {}
    ~ScrollPositionKeeper() { setScrollPosition(m_area, m_position); }
    Q_DISABLE_COPY_MOVE(ScrollPositionKeeper)

private:
    QAbstractScrollArea& m_area;
    QPoint m_position;
};

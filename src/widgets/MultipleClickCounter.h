#pragma once

#include "foundation/Counter.h"

#include <QObject>
#include <QTimer>

/// Counts the clicks that follow each other at one position within the double-click interval.
class MultipleClickCounter : public QObject, public Counter
{
    Q_OBJECT

public:
    /// The click after the one numbered @p maximumCount is number 1 again.
    MultipleClickCounter(QObject* parent, unsigned maximumCount);

    /// Counts a click at @p position, in any measure that the caller likes, and returns count().
    unsigned increment(int position = 0);

    [[nodiscard]] unsigned count() const { return m_count; }

private:
    unsigned m_maximumCount;
    unsigned m_count = 0;
    int m_position = 0;

    /// Runs for as long as another click would belong to the series.
    QTimer m_timer{this};
};

/*
 * Numbers the clicks of a series, which goes on only while a single-shot timer is running.
 */
#include "widgets/MultipleClickCounter.h"

#include "foundation/DebugOutput.h"

#include <QApplication>

MultipleClickCounter::MultipleClickCounter(QObject* parent, unsigned maximumCount)
    : QObject(parent), Counter("MultipleClickCounter"), m_maximumCount(maximumCount)
{
    DebugOutput::write("MultipleClickCounter::MultipleClickCounter.\n");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this,
            [] { DebugOutput::write("MultipleClickCounter::timerEvent\n"); });
}

unsigned MultipleClickCounter::increment(int position)
{
    DebugOutput::trace(1, "MultipleClickCounter::increment - count_: ", m_count);
    // With a maximum of 3, quick clicks at one position count 1, 2, 3, 1.
    const bool continues = m_timer.isActive() && position == m_position && m_count < m_maximumCount;
    m_count = continues ? m_count + 1 : 1;
    m_position = position;
    // Restarted by each click, so the interval runs from the latest one.
    m_timer.start(QApplication::doubleClickInterval());
    return m_count;
}

/*
 * Reports the time once a minute. Each tick measures the rest of the current minute anew and
 * restarts the timer with it, so delays do not add up.
 */
#include "widgets/ClockTimer.h"

#include "foundation/DebugOutput.h"
#include "foundation/TimeStamp.h"

#include <chrono>

ClockTimer::ClockTimer(QObject* parent) : QObject(parent), Counter("ClockTimer")
{
    DebugOutput::write("ClockTimer::ClockTimer.\n");
    // A coarse timer may fire seconds early, while it is still the old minute.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ClockTimer::_tick);
    _schedule();
}

int ClockTimer::interval(const QDateTime& now)
{
    constexpr int minute = 60;
    // At 20 seconds past the minute this gives 40. On the full minute it gives 60 rather than 0,
    // which would make the timer fire again at once.
    return minute - static_cast<int>(now.toSecsSinceEpoch() % minute);
}

QString ClockTimer::currentTime()
{
    return TimeStamp::now().toString(TimeStamp::MONTH_DAY_TIME);
}

void ClockTimer::_schedule()
{
    m_timer.start(std::chrono::seconds(interval()));
}

void ClockTimer::_tick()
{
    DebugOutput::write("ClockTimer::timerEvent.\n");
    _schedule();
    emit timeChanged(currentTime());
}

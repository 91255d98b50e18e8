/*
 * Keeps a balance that costs reduce and time refills, credited on use rather than by a timer.
 */
#include "foundation/server/Budget.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Server {

Budget::Budget(double capacity, double perSecond)
    : m_capacity(capacity), m_perSecond(perSecond), m_left(capacity)
{}

bool Budget::spend(double cost)
{
    _fillUp();
    // May go below zero: 100 left minus 300 gives -200, and even spend(0) then fails until time
    // refills it.
    m_left -= cost;
    return m_left >= 0;
}

bool Budget::trySpend(double cost)
{
    _fillUp();
    if (m_left < cost)
        return false;
    m_left -= cost;
    return true;
}

std::chrono::milliseconds Budget::timeUntil(double cost)
{
    _fillUp();
    const double missing = cost - m_left;
    if (missing <= 0)
        return {};

    // A timer takes no longer wait.
    const double longest = std::chrono::milliseconds(std::chrono::days(1)).count();
    // Rounded up, so a short wait never becomes zero: 0.3 ms is returned as 1.
    return std::chrono::milliseconds(
        static_cast<long long>(std::min(std::ceil(missing / m_perSecond * 1000), longest)));
}

void Budget::_fillUp()
{
    const Clock::time_point now = Clock::now();
    // Storing the new time here keeps an interval from being credited twice.
    const std::chrono::duration<double> elapsed = now - std::exchange(m_reckoned, now);
    m_left = std::min(m_capacity, m_left + elapsed.count() * m_perSecond);
}

} // namespace Server

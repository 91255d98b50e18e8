#pragma once

#include <chrono>

namespace Server {

/// What the peers of one account may still cost the instance that serves, in units of about a byte read
/// and parsed. It fills up at a steady rate, to a bound; what is spent beyond what is left is owed, and
/// has to be made up before anything else is allowed.
class Budget
{
public:
    using Clock = std::chrono::steady_clock;

    /// What things cost besides the bytes that come: every read, every "<" of a transmission that is
    /// parsed (the worst is a command, with its own elements), every command handled, every connection.
    static constexpr double perRead = 300;
    static constexpr double perMarkup = 200;
    static constexpr double perCommand = 16'000;
    static constexpr double perConnection = 2'000;

    Budget(double capacity, double perSecond);

    /// Spends @p cost, also when less is left, and tells whether nothing is owed afterwards.
    bool spend(double cost);

    /// Spends @p cost when that much is left, and tells whether it did.
    [[nodiscard]] bool trySpend(double cost);

    /// Returns the most that may be spent at once.
    [[nodiscard]] double capacity() const { return m_capacity; }

    /// Returns how long it takes until @p cost may be spent.
    [[nodiscard]] std::chrono::milliseconds timeUntil(double cost);

private:
    void _fillUp();

    double m_capacity;
    double m_perSecond;
    double m_left;
    Clock::time_point m_reckoned = Clock::now();
};

} // namespace Server

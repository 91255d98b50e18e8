#pragma once

#include <atomic>

/// The last base of a class whose live objects are counted in CounterMap.
///
/// Making, copying and destroying one takes no lock and allocates nothing, so that value classes can
/// afford it in any thread. A class whose other base has a `count()` too picks one with `using`.
class Counter
{
public:
    /// Returns how many objects of this one's class are alive.
    [[nodiscard]] int count() const { return m_cell->load(std::memory_order_relaxed); }

protected:
    explicit Counter(const char* className);
    Counter(const Counter& other) noexcept : m_cell(other.m_cell) { _add(1); }
    ~Counter() { _add(-1); }

    /// An object stays of its class, whatever is assigned to it.
    Counter& operator=(const Counter&) noexcept { return *this; }

private:
    void _add(int objects) { m_cell->fetch_add(objects, std::memory_order_relaxed); }

    std::atomic<int>* m_cell;
};

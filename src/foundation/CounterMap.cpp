#include "foundation/CounterMap.h"

#include <array>
#include <cstdint>

CounterMap& CounterMap::get()
{
    // Never destroyed: static objects are counted too, and go in no particular order.
    static auto* const map = new CounterMap;
    return *map;
}

std::atomic<int>& CounterMap::counter(const char* className)
{
    // A class passes the same literal every time, so its address finds the cell again without the lock.
    constexpr std::size_t slotCount = 251;
    thread_local std::array<Cells::value_type*, slotCount> recent{};

    auto*& entry = recent[reinterpret_cast<std::uintptr_t>(className) % slotCount];
    if (!entry || entry->first != className) {
        const QMutexLocker lock(&m_mutex);
        entry = &*m_cells.try_emplace(className, 0).first;
    }
    return entry->second;
}

QMap<QString, int> CounterMap::counts() const
{
    const QMutexLocker lock(&m_mutex);
    QMap<QString, int> counts;
    for (const auto& [className, cell] : m_cells)
        counts.insert(QString::fromStdString(className), cell.load(std::memory_order_relaxed));
    return counts;
}

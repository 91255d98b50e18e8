#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <map>
#include <string>

/// The number of live objects by class name. A name stays listed once it has been seen, and its cell
/// never moves. Safe to use from any thread.
class CounterMap
{
public:
    [[nodiscard]] static CounterMap& get();

    /// Returns the cell of @p className, which starts at 0.
    [[nodiscard]] std::atomic<int>& counter(const char* className);

    /// Returns every class name with its count at this moment.
    [[nodiscard]] QMap<QString, int> counts() const;

private:
    using Cells = std::map<std::string, std::atomic<int>>;

    CounterMap() = default;

    mutable QMutex m_mutex;
    Cells m_cells;
};

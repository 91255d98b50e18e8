#pragma once

#include <QHash>
#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <functional>

/// A value type makes the models quick by naming a key, of any type that qHash() takes:
///
///     const QString& hashKey() const { return m_name; }
///
/// Equal values must have equal keys. The key only narrows a search; the model's equality decides.
/// Values of a type without one are found by a scan.
template <class T>
concept HasHashKey = requires(const T& value)
{
    value.hashKey();
};

/// Finds the positions of values in a list. The list must outlive the index, and may only grow at its end.
template <class T, class Equal = std::equal_to<T>>
class ValueIndex
{
public:
    explicit ValueIndex(const QList<T>& values) : m_values(&values)
    {
        m_buckets.reserve(HasHashKey<T> ? values.size() : 1);
        for (int position = 0; position < values.size(); ++position)
            insert(position);
    }
    explicit ValueIndex(QList<T>&&) = delete;

    /// Makes the value that was appended at @p position known.
    void insert(int position) { m_buckets[_hash(m_values->at(position))].append(position); }

    /// Returns the position of the first value equal to @p value, or -1.
    [[nodiscard]] int find(const T& value) const
    {
        const auto bucket = m_buckets.constFind(_hash(value));
        if (bucket == m_buckets.cend())
            return -1;
        const auto match = std::ranges::find_if(
            *bucket, [&](int position) { return Equal()(m_values->at(position), value); });
        return match == bucket->end() ? -1 : *match;
    }

    [[nodiscard]] bool contains(const T& value) const { return find(value) >= 0; }

    /// Like find(), but gives each position out once, which pairs up the duplicates of two lists.
    int take(const T& value)
    {
        const int position = find(value);
        if (position >= 0)
            m_buckets[_hash(value)].removeOne(position);
        return position;
    }

private:
    static size_t _hash([[maybe_unused]] const T& value)
    {
        if constexpr (HasHashKey<T>)
            return qHash(value.hashKey(), size_t{0});
        else
            return 0;
    }

    const QList<T>* m_values;
    QHash<size_t, QVarLengthArray<int, 2>> m_buckets;
};

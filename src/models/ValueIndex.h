#pragma once

#include <QHashFunctions>
#include <QList>

#include <bit>
#include <functional>
#include <utility>
#include <vector>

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

/// A value type of a tree model places its values quickly by naming the key of the row it goes below:
///
///     const QString& parentKey() const { return m_folder; }
///
/// A value that isChild() of another must have as its parentKey() the other's hashKey().
template <class T>
concept HasParentKey = HasHashKey<T> && requires(const T& value)
{
    value.parentKey();
};

/// Finds the positions of values in a list. The list must outlive the index, and may only grow at its end.
///
/// It is a chained hash table in two flat arrays, small enough to stay in the processor's cache.
template <class T, class Equal = std::equal_to<T>>
class ValueIndex
{
public:
    explicit ValueIndex(const QList<T>& values) : m_values(&values)
    {
        m_links.reserve(values.size());
        for (const T& value : values)
            m_links.push_back({_hash(value)});
        _chainAll();
    }
    explicit ValueIndex(QList<T>&&) = delete;

    /// Takes note of the value that has just been appended. It must not equal an earlier one.
    void noteAppended()
    {
        m_links.push_back({_hash(m_values->last())});
        if (m_links.size() > m_heads.size())
            _chainAll();
        else
            _chain(static_cast<int>(m_links.size()) - 1);
    }

    /// Returns the position of the first value equal to @p value, or -1.
    [[nodiscard]] int find(const T& value) const { return _linkTo(*this, value); }
    [[nodiscard]] bool contains(const T& value) const { return find(value) != none; }

    /// Like find(), but gives each position out once, which pairs up the duplicates of two lists.
    int take(const T& value)
    {
        int& link = _linkTo(*this, value);
        return link == none ? none : std::exchange(link, m_links[link].next);
    }

private:
    static constexpr int none = -1;

    struct Link
    {
        quint32 hash;
        int next = none;
    };

    static quint32 _hash([[maybe_unused]] const T& value)
    {
        if constexpr (HasHashKey<T>)
            return static_cast<quint32>(qHash(value.hashKey(), size_t{0}));
        else
            return 0;
    }

    /// Returns the place in the chain that holds the position of @p value, else the chain's end.
    static auto& _linkTo(auto& self, const T& value)
    {
        const quint32 hash = _hash(value);
        auto* link = &self.m_heads[self._bucket(hash)];
        while (*link != none &&
               !(self.m_links[*link].hash == hash && Equal()(self.m_values->at(*link), value)))
            link = &self.m_links[*link].next;
        return *link;
    }

    [[nodiscard]] size_t _bucket(quint32 hash) const { return hash & (m_heads.size() - 1); }

    void _chain(int position)
    {
        m_links[position].next = std::exchange(m_heads[_bucket(m_links[position].hash)], position);
    }

    void _chainAll()
    {
        m_heads.assign(std::bit_ceil(m_links.size() + 1), none);
        // Backwards, so that each chain starts with its first value.
        for (int position = static_cast<int>(m_links.size()) - 1; position >= 0; --position)
            _chain(position);
    }

    const QList<T>* m_values;
    std::vector<int> m_heads;  ///< The first position of each chain; their number is a power of two.
    std::vector<Link> m_links; ///< One for each value.
};

#pragma once

/// A comparison of values sorts quicker by naming a key, which a sort then works out once for each value in
/// place of twice for each comparison:
///
///     Key key(const T& value) const;
///     bool operator()(const Key& first, const Key& second) const;
///
/// A key may point into its value, and lasts as long as the value stays where it is.
template <class Compare, class T>
concept HasSortKey = requires(const Compare& less, const T& value)
{
    static_cast<bool>(less(less.key(value), less.key(value)));
};

/// Gives any comparison of values a key: its own, or else the value's address.
template <class T, class Compare>
class KeyedOrder
{
public:
    explicit KeyedOrder(const Compare& less) : m_less(less) {}

    [[nodiscard]] auto operator()(const T& value) const
    {
        if constexpr (HasSortKey<Compare, T>)
            return m_less.key(value);
        else
            return &value;
    }

    template <class Key>
    [[nodiscard]] bool less(const Key& first, const Key& second) const
    {
        if constexpr (HasSortKey<Compare, T>)
            return m_less(first, second);
        else
            return m_less(*first, *second);
    }

private:
    const Compare& m_less;
};

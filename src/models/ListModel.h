#pragma once

#include "models/KeyedOrder.h"
#include "models/StableSort.h"
#include "models/ValueIndex.h"
#include "models/ValueModel.h"

#include <QHash>

#include <numeric>
#include <optional>
#include <vector>

/// A flat model with one row for each value. Values for which @p Equal holds are the same row.
///
/// A concrete model supplies columnCount(), data(), headerData() and _sort(). Each edit is one layout change,
/// and takes near-linear time when @p T has a `hashKey()` (see HasHashKey). An edit that sorts puts the rows
/// it has written among the others, which are in order already: a few new values in a long list cost a few
/// comparisons each, and a layout change that tells which rows they are (ItemModel::rewrittenRows()) when
/// no row moves.
template <class T, class Equal = std::equal_to<T>, class Less = std::less<T>>
class ListModel : public ValueModel<T, Equal>
{
    using Base = ValueModel<T, Equal>;

public:
    using List = QList<T>;

    explicit ListModel(QObject* parent = nullptr) : Base(parent) {}

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        return this->hasIndex(row, column, parent) ? this->createIndex(row, column) : QModelIndex();
    }

    /// Returns the first row equal to @p value, or an invalid index.
    [[nodiscard]] QModelIndex index(const T& value, int column = 0) const
    {
        return index(_valueIndex().find(value), column);
    }

    using QObject::parent;
    [[nodiscard]] QModelIndex parent(const QModelIndex&) const override { return {}; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : _size();
    }

    [[nodiscard]] bool contains(const QModelIndex& index) const final
    {
        return index.isValid() && index.row() < _size();
    }

    [[nodiscard]] const T& valueAt(const QModelIndex& index) const final { return m_values.at(index.row()); }

    using Base::get;
    /// Returns all values, in the order of the rows.
    [[nodiscard]] const List& get() const { return m_values; }

    /// Overwrites the row equal to the value, or makes a new one, and sorts.
    void add(const T& value) { add(List{value}); }
    void add(List values)
    {
        if (values.isEmpty())
            return;
        this->_changeRows([&] {
            QList<int> rows;
            _merge(values, &rows);
            m_hasReordered = false;
            this->_resort();
            if (!m_hasReordered) {
                std::ranges::sort(rows);
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                this->_setRewrittenRows(std::move(rows));
            }
        });
    }

    /// Puts the values before the row of @p index, without sorting and without looking for equal ones.
    /// An invalid index adds them.
    void insert(const QModelIndex& index, const T& value) { insert(index, List{value}); }
    void insert(const QModelIndex& index, List values)
    {
        if (!index.isValid())
            return add(std::move(values));

        const int row = std::min(index.row(), _size());
        this->_changeRows([&] {
            _forgetOrder();
            _forgetPositions();
            for (const T& value : std::as_const(values)) {
                _prepare(value);
                _append(value, ++m_lastId);
            }
            std::rotate(m_values.begin() + row, m_values.end() - values.size(), m_values.end());
            std::rotate(m_ids.begin() + row, m_ids.end() - values.size(), m_ids.end());
        });
    }

    /// Gives the row another value, without sorting. It stays selected and current. Adds when there is no
    /// row.
    void replace(const QModelIndex& index, const T& value)
    {
        if (!contains(index))
            return add(value);

        this->_changeRows([&, row = index.row()] {
            _prepare(value);
            m_values[row] = value;
            m_valueIndex.reset();
            _noteWritten(row);
        });
    }

    /// Removes every row equal to the value.
    void remove(const T& value) { remove(List{value}); }
    void remove(List values)
    {
        if (values.isEmpty())
            return;
        const Index unwanted(values);
        this->_changeRows([&] { _removeIf([&](const T& value) { return unwanted.contains(value); }); });
    }

    /// Adds @p values, and removes the rows that are not among them.
    void update(List values)
    {
        this->_changeRows([&] {
            const std::vector<bool> written = _merge(values);
            // A row that was passed over may still equal one that was written.
            const auto isGone = [&](const T& value) {
                const int row = _valueIndex().find(value);
                return row < 0 || !written[row];
            };
            _removeIf(isGone, written);
            this->_resort();
        });
    }

    /// Replaces all rows by @p values, duplicates included, and sorts. The kept selection is left alone.
    void set(List values)
    {
        this->_changeRows([&] {
            this->_saveMarkedValues();
            const List oldValues = std::exchange(m_values, {});
            const std::vector<RowId> oldIds = std::exchange(m_ids, {});
            _forgetOrder();
            _forgetPositions();

            Index oldRows(oldValues);
            m_values.reserve(values.size());
            for (const T& value : std::as_const(values)) {
                _prepare(value);
                const int oldRow = oldRows.take(value);
                _append(value, oldRow < 0 ? ++m_lastId : oldIds[oldRow]);
            }
            this->_resort();
        });
    }

    void clear() { set({}); }

protected:
    using RowId = ItemModel::RowId;

    /// Sees every value before it is put into the list, whichever edit brings it.
    virtual void _prepare(const T&) {}

    /// Sorts the rows by @p less, a comparison of two values that may name a key (see HasSortKey). Rows that
    /// compare equal keep their order.
    ///
    /// After an edit, only the rows that it has written are compared, provided that the order was the same
    /// before: a model whose order depends on more than the values, the column and the direction calls
    /// ItemModel::resort() when that changes.
    template <class Compare = Less>
    void _sortValues(Compare less = {})
    {
        const KeyedOrder<T, Compare> key(less);
        // Where most rows are new, comparing each with its neighbour is what a sort of all does.
        if (m_isInOrder && !this->isSorting() && std::ssize(m_written) * 2 <= m_values.size())
            _placeWritten(key);
        else
            _sortAll(key);
        m_isInOrder = true;
        m_written.clear();
    }

private:
    using Index = ValueIndex<T, Equal>;
    template <class Compare>
    using KeyOf = decltype(std::declval<const KeyedOrder<T, Compare>&>()(std::declval<const T&>()));

    template <class Compare>
    void _sortAll(const KeyedOrder<T, Compare>& key)
    {
        std::vector<KeyOf<Compare>> keys;
        keys.reserve(m_values.size());
        for (const T& value : std::as_const(m_values))
            keys.push_back(key(value));

        // Sorting row numbers moves each value once at most.
        std::vector<int> order(m_values.size());
        std::iota(order.begin(), order.end(), 0);
        StableSort::sort(order, [&](int left, int right) { return key.less(keys[left], keys[right]); });
        if (!std::ranges::is_sorted(order))
            _reorder(std::move(order));
    }

    /// Puts the rows of m_written where a stable sort of all rows would put them, the others being in order.
    template <class Compare>
    void _placeWritten(const KeyedOrder<T, Compare>& key)
    {
        _sortWritten();
        const auto keyOf = [&](int row) { return key(m_values.at(row)); };
        const auto isBefore = [&](int row, int other) { return key.less(keyOf(row), keyOf(other)); };
        const bool isInOrder = std::ranges::none_of(m_written, [&](int row) {
            return (row > 0 && isBefore(row, row - 1)) || (row + 1 < _size() && isBefore(row + 1, row));
        });
        if (isInOrder)
            return;

        // A stable sort orders by key, and rows of equal keys by their place.
        std::vector<KeyOf<Compare>> keys;
        keys.reserve(m_written.size());
        for (const int row : m_written)
            keys.push_back(keyOf(row));
        std::vector<int> byKey(m_written.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        StableSort::sort(byKey, [&](int left, int right) { return key.less(keys[left], keys[right]); });

        std::vector<int> staying;
        staying.reserve(m_values.size() - m_written.size());
        for (int row = 0, next = 0; row < _size(); ++row) {
            if (next < std::ssize(m_written) && m_written[next] == row)
                ++next;
            else
                staying.push_back(row);
        }

        std::vector<int> order;
        order.reserve(m_values.size());
        auto from = staying.cbegin();
        for (const int written : byKey) {
            const int row = m_written[written];
            const auto& rowKey = keys[written];
            const auto to = std::partition_point(from, staying.cend(), [&](int other) {
                const auto otherKey = keyOf(other);
                return key.less(otherKey, rowKey) || (other < row && !key.less(rowKey, otherKey));
            });
            order.insert(order.end(), from, to);
            order.push_back(row);
            from = to;
        }
        order.insert(order.end(), from, staying.cend());
        if (!std::ranges::is_sorted(order))
            _reorder(std::move(order));
    }

    void _noteWritten(int row)
    {
        if (!m_isInOrder)
            return;
        m_written.push_back(row);
        // A model that never sorts would have it grow for ever.
        if (std::ssize(m_written) > m_values.size())
            _forgetOrder();
    }

    void _sortWritten()
    {
        std::ranges::sort(m_written);
        m_written.erase(std::unique(m_written.begin(), m_written.end()), m_written.end());
    }

    void _forgetOrder()
    {
        m_isInOrder = false;
        m_written.clear();
    }

    [[nodiscard]] int _size() const { return static_cast<int>(m_values.size()); }

    [[nodiscard]] RowId _idOf(const QModelIndex& index) const final
    {
        return contains(index) ? m_ids[index.row()] : 0;
    }

    [[nodiscard]] QModelIndex _indexOf(RowId id, int column) const final
    {
        if (m_rowOfId.isEmpty()) {
            m_rowOfId.reserve(_size());
            for (int row = 0; row < _size(); ++row)
                m_rowOfId.insert(m_ids[row], row);
        }
        const int row = m_rowOfId.value(id, -1);
        return row < 0 ? QModelIndex() : this->createIndex(row, column);
    }

    [[nodiscard]] QModelIndex _find(const T& value) const final { return index(value); }

    const Index& _valueIndex() const
    {
        if (!m_valueIndex)
            m_valueIndex.emplace(m_values);
        return *m_valueIndex;
    }

    void _forgetPositions()
    {
        m_valueIndex.reset();
        m_rowOfId.clear();
    }

    void _append(const T& value, RowId id)
    {
        m_values.append(value);
        m_ids.push_back(id);
        m_rowOfId.clear();
        if (m_valueIndex)
            m_valueIndex->noteAppended();
        _noteWritten(_size() - 1);
    }

    /// Overwrites or appends, and tells for each row whether it was written. Adds the rows to @p rows too.
    std::vector<bool> _merge(const List& values, QList<int>* rows = nullptr)
    {
        // Most values are new when more come than there are rows: a browser that shows only its ".." row
        // takes a whole listing.
        if (values.size() > m_values.size()) {
            m_values.reserve(m_values.size() + values.size());
            m_ids.reserve(m_values.capacity());
        }
        std::vector<bool> written(m_values.size());
        for (const T& value : values) {
            _prepare(value);
            if (const int row = _valueIndex().find(value); row >= 0) {
                m_values[row] = value;
                written[row] = true;
                _noteWritten(row);
                if (rows)
                    rows->append(row);
            } else {
                _append(value, ++m_lastId);
                written.push_back(true);
                if (rows)
                    rows->append(_size() - 1);
            }
        }
        return written;
    }

    /// @p isGone is not asked about the rows of which it is known already that they stay.
    template <class Predicate>
    void _removeIf(const Predicate& isGone, std::vector<bool> stays = {})
    {
        this->_deselectIf(isGone);
        stays.resize(m_values.size());
        for (int row = 0; row < _size(); ++row)
            stays[row] = stays[row] || !isGone(m_values.at(row));

        _sortWritten();
        // The rows that were written keep that mark in their new places.
        auto nextWritten = m_written.begin();
        auto keptWritten = m_written.begin();
        int kept = 0;
        for (int row = 0; row < _size(); ++row) {
            const bool isWritten = nextWritten != m_written.end() && *nextWritten == row;
            nextWritten += isWritten;
            if (!stays[row])
                continue;
            if (isWritten)
                *keptWritten++ = kept;
            _moveRow(row, kept++);
        }
        m_written.erase(keptWritten, m_written.end());
        if (kept == _size())
            return;
        m_values.erase(m_values.begin() + kept, m_values.end());
        m_ids.resize(kept);
        _forgetPositions();
    }

    /// Brings row `order[n]` to position n. It works in place, since a second list costs more than the moves.
    void _reorder(std::vector<int> order)
    {
        for (int start = 0; start < _size(); ++start) {
            if (order[start] == start)
                continue;
            T value = std::move(m_values[start]);
            const RowId id = m_ids[start];
            int gap = start;
            for (int from; (from = std::exchange(order[gap], gap)) != start; gap = from)
                _moveRow(from, gap);
            m_values[gap] = std::move(value);
            m_ids[gap] = id;
        }
        _forgetPositions();
        m_hasReordered = true;
    }

    void _moveRow(int from, int to)
    {
        if (from == to)
            return;
        m_values[to] = std::move(m_values[from]);
        m_ids[to] = m_ids[from];
    }

    List m_values;
    std::vector<RowId> m_ids; ///< One for each value.
    RowId m_lastId = 0;

    bool m_isInOrder = false; ///< The rows were sorted, and only those of m_written have been written since.
    std::vector<int> m_written;  ///< Rows, not all in order, some more than once.
    bool m_hasReordered = false; ///< Rows have moved since the flag was cleared.

    // Both are built when first asked, and dropped when rows move.
    mutable std::optional<Index> m_valueIndex;
    mutable QHash<RowId, int> m_rowOfId;
};

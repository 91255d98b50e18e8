#pragma once

#include "models/TreeItem.h"
#include "models/ValueIndex.h"
#include "models/ValueModel.h"

#include <optional>
#include <vector>

/// A tree of values, each of which chooses its parent with `bool isChild(const T& parent) const`.
///
/// A value goes below the first row that it accepts, else to the top level. It is first offered a default
/// value, which stands for the top level: accepting that spares the search through the tree.
///
/// A concrete model supplies columnCount(), data(), headerData() and _sort(). Each edit is one layout change;
/// a `hashKey()` (see HasHashKey) speeds up the edits that take a list.
template <class T>
class TreeModel : public ValueModel<T, std::equal_to<T>>
{
    using Base = ValueModel<T, std::equal_to<T>>;

public:
    using List = QList<T>;

    explicit TreeModel(QObject* parent = nullptr) : Base(parent) {}

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        return this->hasIndex(row, column, parent) ? _indexOf(&_item(parent).child(row), column)
                                                   : QModelIndex();
    }

    /// Returns the first row equal to @p value: @p parent itself or one below it. Invalid when there is none.
    [[nodiscard]] QModelIndex index(const T& value, const QModelIndex& parent = {}) const
    {
        if constexpr (HasHashKey<T>) {
            if (!parent.isValid())
                return _indexOf(
                    _keys().first(value.hashKey(), [&](const Item& item) { return item.value() == value; }),
                    0);
        }
        return _indexOf(
            _item(parent).find([&](const Item& item) { return item.parent() && item.value() == value; }), 0);
    }

    using QObject::parent;
    [[nodiscard]] QModelIndex parent(const QModelIndex& index) const override
    {
        return _indexOf(_item(index).parent(), 0);
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.column() > 0 ? 0 : _item(parent).childCount();
    }

    [[nodiscard]] bool contains(const QModelIndex& index) const final { return _item(index).parent(); }
    [[nodiscard]] const T& valueAt(const QModelIndex& index) const final { return _item(index).value(); }

    /// Returns all values below @p parent, each before those below it. Without a parent: the whole tree.
    [[nodiscard]] List children(const QModelIndex& parent = {}) const
    {
        List values;
        _collect(_item(parent), values);
        return values;
    }

    [[nodiscard]] List children(const T& value) const
    {
        const QModelIndex parent = index(value);
        return parent.isValid() ? children(parent) : List();
    }

    /// Each value updates one equal row, which keeps its children, or else makes a new row. Then sorts.
    void add(const T& value) { add(List{value}); }
    void add(const List& values)
    {
        if (!values.isEmpty())
            _merge(values, Others::Stay);
    }

    /// Adds @p values, and removes the rows that are not among them.
    void set(const List& values) { _merge(values, Others::Go); }
    void clear() { set({}); }

    /// Gives the row another value, in place and without sorting. Adds when there is no such row.
    void replace(const T& oldValue, const T& value) { replace(index(oldValue), value); }
    void replace(const QModelIndex& index, const T& value)
    {
        if (!contains(index))
            return add(value);

        this->_changeRows([&, item = &_item(index)] {
            m_keys.reset();
            item->setValue(value);
        });
    }

    /// Each value removes one equal row, with all below it.
    void remove(const T& value) { remove(List{value}); }
    void remove(const List& values)
    {
        if (values.isEmpty())
            return;
        ValueIndex<T> unwanted(values);
        this->_changeRows([&] {
            m_keys.reset();
            this->_deselectIf([&](const T& value) { return unwanted.contains(value); });
            this->_saveMarkedValues();
            _removeBelow(m_root, unwanted);
        });
    }

    [[nodiscard]] bool supportsExpandedIndexes() const override { return true; }

protected:
    using RowId = ItemModel::RowId;

    /// Sorts every level by @p less, a comparison of two values. Rows that compare equal keep their order.
    template <class Compare>
    void _sortValues(Compare less)
    {
        m_keys.reset();
        m_root.sort(less);
    }

private:
    using Item = TreeItem<T>;

    /// The rows by the hash of their key, each list in the order of the tree.
    class KeyIndex
    {
    public:
        void add(Item& item) { m_items[qHash(item.value().hashKey(), size_t{0})].append(&item); }

        /// Returns the first row of @p key for which @p matches holds, or null.
        template <class Key, class Predicate>
        [[nodiscard]] Item* first(const Key& key, const Predicate& matches) const
        {
            for (Item* item : m_items.value(qHash(key, size_t{0}))) {
                if (matches(*item))
                    return item;
            }
            return nullptr;
        }

    private:
        QHash<size_t, QList<Item*>> m_items;
    };

    /// What becomes of the rows that a merge does not name.
    enum class Others
    {
        Stay,
        Go
    };

    /// Returns the root for an index that names no row.
    [[nodiscard]] Item& _item(const QModelIndex& index) const
    {
        Item* const item = m_slots.find(_idOf(index));
        return item ? *item : const_cast<Item&>(m_root);
    }

    // An index carries the key of its row. Views hash an index by adding its row to that number, and would
    // find keys, which count up, clustered together: an odd factor spreads them over all bits, and its
    // inverse brings the key back.
    static constexpr quint64 keySpread = 0x9E3779B97F4A7C15U;
    static constexpr quint64 keyGather = [] {
        quint64 inverse = keySpread; // Right in the lowest three bits; each step doubles that.
        for (int step = 0; step < 5; ++step)
            inverse *= 2 - keySpread * inverse;
        return inverse;
    }();
    static_assert(keySpread * keyGather == 1);

    [[nodiscard]] RowId _idOf(const QModelIndex& index) const final
    {
        return index.model() == this ? index.internalId() * keyGather : RowId{0};
    }

    [[nodiscard]] QModelIndex _indexOf(RowId id, int column) const final
    {
        return _indexOf(m_slots.find(id), column);
    }

    [[nodiscard]] bool _indexesNameTheirRows() const final { return true; }

    [[nodiscard]] QModelIndex _indexOf(const Item* item, int column) const
    {
        return item && item->parent() ? this->createIndex(item->row(), column, item->key() * keySpread)
                                      : QModelIndex();
    }

    [[nodiscard]] QModelIndex _find(const T& value) const final { return index(value); }

    /// Returns the index of the rows by key, which every edit drops and the next search makes anew.
    KeyIndex& _keys() const
    {
        if (!m_keys) {
            _addKeysBelow(m_root, m_keys.emplace());
        }
        return *m_keys;
    }

    /// Returns the first row that accepts @p value below it, the root for the top level, else null. A row
    /// below @p moved does not count.
    Item* _parentFor(const T& value, const Item* moved)
    {
        if constexpr (HasParentKey<T>) {
            if (value.isChild(m_root.value()))
                return &m_root;
            return _keys().first(value.parentKey(), [&](const Item& other) {
                return value.isChild(other.value()) && !_isWithin(other, moved);
            });
        }
        return m_root.find([&](const Item& other) { return value.isChild(other.value()); }, moved);
    }

    static void _addKeysBelow(const Item& parent, KeyIndex& keys)
    {
        for (const auto& child : parent.children()) {
            keys.add(*child);
            _addKeysBelow(*child, keys);
        }
    }

    static bool _isWithin(const Item& item, const Item* ancestor)
    {
        for (const Item* above = &item; ancestor && above; above = above->parent()) {
            if (above == ancestor)
                return true;
        }
        return false;
    }

    static void _collect(const Item& parent, List& values)
    {
        for (const auto& child : parent.children()) {
            values.append(child->value());
            _collect(*child, values);
        }
    }

    static void _removeBelow(Item& parent, ValueIndex<T>& unwanted)
    {
        parent.removeChildrenIf([&](const Item& child) { return unwanted.take(child.value()) >= 0; });
        for (const auto& child : parent.children())
            _removeBelow(*child, unwanted);
    }

    void _merge(const List& values, Others others)
    {
        this->_changeRows([&] {
            m_keys.reset();
            if (others == Others::Go)
                this->_saveMarkedValues();
            ValueIndex<T> unmatched(values);
            std::vector<Item*> itemOfValue(values.size());
            _matchBelow(m_root, unmatched, itemOfValue, others);

            for (qsizetype i = 0; i < values.size(); ++i)
                _place(values[i], itemOfValue[i]);
            this->_resort();
            m_keys.reset();
        });
    }

    static void _matchBelow(Item& parent, ValueIndex<T>& unmatched, std::vector<Item*>& itemOfValue,
                            Others others)
    {
        parent.removeChildrenIf([&](Item& child) {
            if (const int position = unmatched.take(child.value()); position >= 0)
                itemOfValue[position] = &child;
            else if (others == Others::Go)
                return true;
            _matchBelow(child, unmatched, itemOfValue, others);
            return false;
        });
    }

    /// Puts @p value where it belongs: in a new row, or in @p item, which moves if it has to.
    void _place(const T& value, Item* item)
    {
        if (item) {
            item->setValue(value);
            if (value.isChild(item->parent()->value()))
                return;
        }

        Item* const accepted = _parentFor(value, item);
        Item& parent = accepted ? *accepted : m_root;
        if (item) {
            if (item->parent() != &parent)
                parent.adopt(*item);
        } else {
            Item& added = parent.appendChild(value);
            if constexpr (HasHashKey<T>) {
                if (m_keys)
                    m_keys->add(added);
            }
        }
    }

    typename Item::Slots m_slots;
    Item m_root{m_slots};
    mutable std::optional<KeyIndex> m_keys;
};

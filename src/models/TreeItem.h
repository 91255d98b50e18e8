#pragma once

#include "models/StableSort.h"
#include "models/TreeItemBase.h"

#include <memory>
#include <vector>

/// A node of a TreeModel. It owns its children, and holds a slot of the model's table for as long as it
/// lives.
template <class T>
class TreeItem final : public TreeItemBase
{
public:
    using Children = std::vector<std::unique_ptr<TreeItem>>;

    /// The items of a model by their slots. A slot that an item leaves goes to a later one, which has another
    /// id: a key, made of both, names one item only, and is found without a search.
    class Slots
    {
    public:
        using Key = quint64;

        /// Returns the item of @p key, or null once it has gone.
        [[nodiscard]] TreeItem* find(Key key) const
        {
            const auto slot = static_cast<size_t>(key & slotMask);
            TreeItem* const item = slot < m_items.size() ? m_items[slot] : nullptr;
            return item && item->key() == key ? item : nullptr;
        }

    private:
        friend TreeItem;

        static constexpr Key slotMask = 0xFFFFFFFFU;

        quint32 _take(TreeItem* item)
        {
            if (m_free.empty()) {
                m_items.push_back(item);
                return static_cast<quint32>(m_items.size() - 1);
            }
            const quint32 slot = m_free.back();
            m_free.pop_back();
            m_items[slot] = item;
            return slot;
        }

        void _leave(quint32 slot)
        {
            m_items[slot] = nullptr;
            m_free.push_back(slot);
        }

        std::vector<TreeItem*> m_items;
        std::vector<quint32> m_free;
    };

    /// Makes a root, unless there is a @p parent.
    explicit TreeItem(Slots& table, TreeItem* parent = nullptr, T value = T())
        : TreeItemBase(!parent),
          m_slots(table),
          m_slot(table._take(this)),
          m_parent(parent),
          m_value(std::move(value))
    {}

    ~TreeItem() { m_slots._leave(m_slot); }

    /// Names this item, and no other of the process.
    [[nodiscard]] typename Slots::Key key() const { return typename Slots::Key{id()} << 32U | m_slot; }

    [[nodiscard]] TreeItem* parent() const { return m_parent; }
    /// The position among the parent's children.
    [[nodiscard]] int row() const { return m_row; }

    [[nodiscard]] const T& value() const { return m_value; }
    void setValue(const T& value) { m_value = value; }

    [[nodiscard]] const Children& children() const { return m_children; }
    [[nodiscard]] int childCount() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] TreeItem& child(int row) const { return *m_children[row]; }

    /// Returns the first item for which @p matches holds: this one, else one below it, depth first.
    template <class Predicate>
    [[nodiscard]] TreeItem* find(const Predicate& matches, const TreeItem* skipped = nullptr)
    {
        if (this == skipped)
            return nullptr;
        if (matches(*this))
            return this;
        for (const auto& child : m_children) {
            if (TreeItem* match = child->find(matches, skipped))
                return match;
        }
        return nullptr;
    }

    TreeItem& appendChild(const T& value)
    {
        return _append(std::make_unique<TreeItem>(m_slots, this, value));
    }

    /// Takes @p item, with all below it, from its parent.
    void adopt(TreeItem& item)
    {
        TreeItem& oldParent = *item.m_parent;
        std::unique_ptr<TreeItem> owned = std::move(oldParent.m_children[item.m_row]);
        oldParent.m_children.erase(oldParent.m_children.begin() + item.m_row);
        oldParent._numberChildren();
        _append(std::move(owned));
    }

    /// Destroys, with all below them, the children for which @p isGone holds. It is asked once for each.
    template <class Predicate>
    void removeChildrenIf(const Predicate& isGone)
    {
        std::erase_if(m_children, [&](const auto& child) { return isGone(*child); });
        _numberChildren();
    }

    /// Sorts all levels below this item by @p less, a comparison of two values.
    template <class Compare>
    void sort(Compare& less)
    {
        StableSort::sort(m_children, [&](const auto& left, const auto& right) {
            return less(left->value(), right->value());
        });
        _numberChildren();
        for (const auto& child : m_children) {
            if (!child->m_children.empty())
                child->sort(less);
        }
    }

private:
    TreeItem& _append(std::unique_ptr<TreeItem> child)
    {
        child->m_parent = this;
        child->m_row = childCount();
        m_children.push_back(std::move(child));
        return *m_children.back();
    }

    void _numberChildren()
    {
        for (int row = 0; row < childCount(); ++row)
            m_children[row]->m_row = row;
    }

    Slots& m_slots;
    quint32 m_slot;
    TreeItem* m_parent;
    int m_row = 0;
    T m_value;
    Children m_children;
};

#pragma once

#include "models/StableSort.h"
#include "models/TreeItemBase.h"

#include <QHash>

#include <memory>
#include <vector>

/// A node of a TreeModel. It owns its children, and is listed in the model's map for as long as it lives.
template <class T>
class TreeItem final : public TreeItemBase
{
public:
    using Map = QHash<quint32, TreeItem*>;
    using Children = std::vector<std::unique_ptr<TreeItem>>;

    /// Makes a root, unless there is a @p parent.
    explicit TreeItem(Map& map, TreeItem* parent = nullptr, T value = T())
        : TreeItemBase(!parent), m_map(map), m_parent(parent), m_value(std::move(value))
    {
        m_map.insert(id(), this);
    }

    ~TreeItem() { m_map.remove(id()); }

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

    TreeItem& appendChild(const T& value) { return _append(std::make_unique<TreeItem>(m_map, this, value)); }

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

    Map& m_map;
    TreeItem* m_parent;
    int m_row = 0;
    T m_value;
    Children m_children;
};

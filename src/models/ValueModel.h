#pragma once

#include "models/ItemModel.h"

#include <memory>

/// What ListModel and TreeModel share: each row holds one value, and the selection, the current row and the
/// expanded rows are kept as marks on values.
template <class T, class Equal>
class ValueModel : public ItemModel
{
public:
    using List = QList<T>;

    using ItemModel::ItemModel;

    /// Tells whether @p index names an existing row.
    [[nodiscard]] virtual bool contains(const QModelIndex& index) const = 0;

    /// Returns the value of an existing row without copying it. The reference lasts until the next edit.
    [[nodiscard]] virtual const T& valueAt(const QModelIndex& index) const = 0;

    /// Returns the row's value, or a default one when there is no such row.
    [[nodiscard]] T get(const QModelIndex& index) const { return contains(index) ? valueAt(index) : T(); }

    /// Returns the values of those of @p indexes that name a row.
    [[nodiscard]] List get(const QModelIndexList& indexes) const
    {
        List values;
        values.reserve(indexes.size());
        for (const QModelIndex& index : indexes) {
            if (contains(index))
                values.append(valueAt(index));
        }
        return values;
    }

    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void clearSelectedIndexes() override { m_selection.clear(); }
    void setSelectedIndexes(const QModelIndexList& indexes) override { _setMarks(m_selection, indexes); }
    void setIndexSelected(const QModelIndex& index, bool selected) override
    {
        _setMark(m_selection, index, selected);
    }
    [[nodiscard]] QModelIndexList selectedIndexes() const override { return _indexesOf(m_selection); }

    void clearCurrentIndex() override { m_current.clear(); }
    void setCurrentIndex(const QModelIndex& index) override { _setMarks(m_current, {index}); }
    [[nodiscard]] QModelIndex currentIndex() const override { return _indexesOf(m_current).value(0); }

    void clearExpandedIndexes() override { m_expanded.clear(); }
    void setExpandedIndexes(const QModelIndexList& indexes) override { _setMarks(m_expanded, indexes); }
    void setIndexExpanded(const QModelIndex& index, bool expanded) override
    {
        _setMark(m_expanded, index, expanded);
    }
    [[nodiscard]] QModelIndexList expandedIndexes() const override
    {
        return supportsExpandedIndexes() ? _indexesOf(m_expanded) : QModelIndexList();
    }

protected:
    /// Returns the first row that holds @p value, in the first column.
    [[nodiscard]] virtual QModelIndex _find(const T& value) const = 0;

    /// To be called before marked rows may go.
    void _saveMarkedValues()
    {
        for (Marks* marks : {&m_selection, &m_current, &m_expanded})
            _saveValues(*marks);
    }

    /// To be called before the rows for which @p isGone holds are removed. They do not come back selected.
    template <class Predicate>
    void _deselectIf(const Predicate& isGone)
    {
        m_selection.removeIf([&](const Mark& mark) {
            const T* value = _valueOf(mark);
            return !value || isGone(*value);
        });
        _saveValues(m_current);
        _saveValues(m_expanded);
    }

private:
    /// Stays on its row, even among equal ones. Once the row has gone, it passes to an equal value.
    struct Mark
    {
        RowId row;
        /// Copied only when the row may go: a view sets its marks anew for every edit.
        std::shared_ptr<const T> savedValue{};
    };
    using Marks = QList<Mark>;

    /// Returns null for a row that has gone without its value saved.
    [[nodiscard]] const T* _valueOf(const Mark& mark) const
    {
        const QModelIndex index = _indexOf(mark.row, 0);
        return index.isValid() ? &valueAt(index) : mark.savedValue.get();
    }

    void _saveValues(Marks& marks) const
    {
        for (Mark& mark : marks) {
            if (const T* value = _valueOf(mark))
                mark.savedValue = std::make_shared<T>(*value);
        }
    }

    void _setMarks(Marks& marks, const QModelIndexList& indexes) const
    {
        marks.clear();
        marks.reserve(indexes.size());
        for (const QModelIndex& index : indexes)
            _setMark(marks, index, true);
    }

    void _setMark(Marks& marks, const QModelIndex& index, bool marked) const
    {
        if (!contains(index))
            return;
        if (marked)
            marks.append(Mark{_idOf(index)});
        else
            marks.removeIf([&](const Mark& mark) {
                const T* value = _valueOf(mark);
                return value && Equal()(*value, valueAt(index));
            });
    }

    [[nodiscard]] QModelIndexList _indexesOf(const Marks& marks) const
    {
        QModelIndexList indexes;
        indexes.reserve(marks.size());
        for (const Mark& mark : marks) {
            QModelIndex index = _indexOf(mark.row, 0);
            if (!index.isValid() && mark.savedValue)
                index = _find(*mark.savedValue);
            if (index.isValid())
                indexes.append(index);
        }
        return indexes;
    }

    Marks m_selection;
    Marks m_current; ///< At most one.
    Marks m_expanded;
};

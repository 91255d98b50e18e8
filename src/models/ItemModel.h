#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <optional>

/// The base of all item models: it remembers how it is sorted, and keeps a view's selection, current row
/// and expanded rows while its own rows change.
///
/// Every edit is one layout change, in which persistent indexes follow their rows.
class ItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// The base of each model's comparison of two values.
    class SortFTor
    {
    public:
        SortFTor(int column, Qt::SortOrder order) : m_column(column), m_order(order) {}

        [[nodiscard]] int column() const { return m_column; }
        [[nodiscard]] Qt::SortOrder order() const { return m_order; }
        [[nodiscard]] bool isDescending() const { return m_order == Qt::DescendingOrder; }

    private:
        int m_column;
        Qt::SortOrder m_order;
    };

    explicit ItemModel(QObject* parent = nullptr);

    [[nodiscard]] int sortColumn() const { return m_sortColumn; }
    [[nodiscard]] Qt::SortOrder sortOrder() const { return m_sortOrder; }

    /// Sorts now, and by the same column and order after later edits.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void resort();

    /// Tells whether the layout change under way only puts the rows in another order, so that none comes or
    /// goes.
    [[nodiscard]] bool isSorting() const { return m_sorting; }

    /// While a layout change is announced that neither moves nor removes a row, returns the rows that it has
    /// given new values, in order, those that it has added at the end among them; at other times null. A view
    /// then need not measure the others again.
    [[nodiscard]] const QList<int>* rewrittenRows() const
    {
        return m_rewrittenRows ? &*m_rewrittenRows : nullptr;
    }

    /// Returns the indexes in @p column of all rows below @p parent, each row before its children.
    [[nodiscard]] QModelIndexList indexes(int column, const QModelIndex& parent = {}) const;

    /// Returns once each row whose index in the first column a view holds on to, as a tree view does for the
    /// rows it shows open.
    [[nodiscard]] QModelIndexList heldRows() const;

    virtual void clearSelectedIndexes() = 0;
    virtual void setSelectedIndexes(const QModelIndexList& indexes) = 0;
    virtual void setIndexSelected(const QModelIndex& index, bool selected) = 0;
    /// Returns where the kept selection is now, without the values that have gone.
    [[nodiscard]] virtual QModelIndexList selectedIndexes() const = 0;

    virtual void clearCurrentIndex() = 0;
    virtual void setCurrentIndex(const QModelIndex& index) = 0;
    [[nodiscard]] virtual QModelIndex currentIndex() const = 0;

    [[nodiscard]] virtual bool supportsExpandedIndexes() const { return false; }
    virtual void clearExpandedIndexes() {}
    virtual void setExpandedIndexes(const QModelIndexList&) {}
    virtual void setIndexExpanded(const QModelIndex&, bool) {}
    [[nodiscard]] virtual QModelIndexList expandedIndexes() const { return {}; }

protected:
    /// Names a row for as long as it exists, wherever it moves. No row has the id 0.
    using RowId = quint64;

    /// Runs @p change between one pair of layout signals.
    void _changeRows(const std::function<void()>& change);

    /// Sorts by the stored column and order without a signal; for use inside _changeRows().
    void _resort();

    /// For use inside _changeRows(), when the change has only given new values to @p rows, or added them at
    /// the end.
    void _setRewrittenRows(QList<int> rows) { m_rewrittenRows = std::move(rows); }

    /// Puts the values in order, usually by `_sortValues(SortFTor(column, order))`.
    virtual void _sort(int column, Qt::SortOrder order) = 0;

    [[nodiscard]] virtual RowId _idOf(const QModelIndex& index) const = 0;
    /// Returns an invalid index for a row that has gone.
    [[nodiscard]] virtual QModelIndex _indexOf(RowId id, int column) const = 0;

    /// Tells whether an index carries the id of its row, so that indexes of two rows never compare equal,
    /// wherever the rows go.
    [[nodiscard]] virtual bool _indexesNameTheirRows() const { return false; }

private:
    void _appendIndexes(QModelIndexList& all, int column, const QModelIndex& parent) const;

    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_sorting = false;
    std::optional<QList<int>> m_rewrittenRows;
};

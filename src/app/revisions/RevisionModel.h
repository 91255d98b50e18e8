/*
 * Holds the history of one file as a list that can be sorted, with a whole revision in each row.
 */
#pragma once

#include "cvs/Revision.h"
#include "foundation/Counter.h"
#include "models/ListModel.h"

/// The revisions of one file, in one column, by date.
class RevisionModel : public ListModel<Revision>, private Counter
{
    Q_OBJECT

public:
    /// Compares the dates; within one second, the numbers.
    class SortFTor : public ItemModel::SortFTor
    {
    public:
        using ItemModel::SortFTor::SortFTor;
        bool operator()(const Revision& first, const Revision& second) const;
    };

    explicit RevisionModel(QObject* parent = nullptr) : ListModel(parent), Counter("RevisionModel") {}

    // One column is enough, as RevisionDelegate draws a row from the Revision itself and not from
    // data().
    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return 1; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

protected:
    // Hands both arguments to SortFTor, whose comparison depends on the order but not on the
    // column.
    void _sort(int column, Qt::SortOrder order) override;
};

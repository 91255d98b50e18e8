/*
 * Declares the table model behind the icon cache window, whose rows are pairs of a name and its
 * icon. The base model is given SameIconName to compare rows, so the name alone is a row's
 * identity.
 */
#pragma once

#include "foundation/Counter.h"
#include "icons/IconCache.h"
#include "models/ListModel.h"

#include <QCoreApplication>

/// Tells the entries of the icon cache apart by their names.
struct SameIconName
{
    bool operator()(const Base::IconCache::Pair& first, const Base::IconCache::Pair& second) const
    {
        // Two pairs of one name count as the same row even if their icons differ.
        return first.first == second.first;
    }
};

/// The rows of the IconCacheDialog.
class IconCacheModel : public ListModel<Base::IconCache::Pair, SameIconName>, private Counter
{
    Q_DECLARE_TR_FUNCTIONS(IconCacheModel)

public:
    // The values are column numbers and match the order of the headings in headerData().
    // COLUMN_COUNT has to stay last, as columnCount() returns it.
    enum Column
    {
        ICON,
        FILES,
        SIZES,
        COLUMN_COUNT
    };

    IconCacheModel() : Counter("IconCacheModel") {}

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return COLUMN_COUNT; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    void _sort(int column, Qt::SortOrder order) override;
};

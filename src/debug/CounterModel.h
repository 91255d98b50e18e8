#pragma once

#include "models/ListModel.h"

#include <QCoreApplication>

/// A class and the number of its live objects. The name alone identifies it.
struct CounterPair
{
    QString name;
    int objects = 0;

    bool operator==(const CounterPair& other) const { return name == other.name; }
};

/// The rows of the CounterDialog.
class CounterModel : public ListModel<CounterPair>
{
    Q_DECLARE_TR_FUNCTIONS(CounterModel)

public:
    enum Column
    {
        NAME,
        COUNT,
        COLUMN_COUNT
    };

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return COLUMN_COUNT; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    void _sort(int column, Qt::SortOrder order) override;
};

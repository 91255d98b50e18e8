#pragma once

#include "dialogs/HelpItem.h"
#include "foundation/Counter.h"
#include "models/ListModel.h"

namespace Base {

/// The labels of the handbook's topics, in the order in which they were given.
class HelpModel : public ListModel<HelpItem>, public Counter
{
public:
    explicit HelpModel(QObject* parent = nullptr);

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return 1; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

protected:
    void _sort(int, Qt::SortOrder) override {}
};

} // namespace Base

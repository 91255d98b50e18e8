#pragma once

#include "models/ListModel.h"
#include "widgets/TextEncodingString.h"

/// The names of text encodings, in one column without a title.
class TextEncodingModel : public ListModel<TextEncodingString>
{
public:
    using ListModel::ListModel;

    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override { return 1; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int, Qt::Orientation, int) const override { return {}; }

protected:
    void _sort(int column, Qt::SortOrder order) override;

private:
    class SortFTor;
};

/*
 * Shows text encodings by their names and sorts them by their own comparison.
 */
#include "views/TextEncodingModel.h"

class TextEncodingModel::SortFTor : public ItemModel::SortFTor
{
public:
    using ItemModel::SortFTor::SortFTor;

    bool operator()(const TextEncodingString& first, const TextEncodingString& second) const
    {
        // Swapping the operands, unlike negating the result, keeps equal values unordered both
        // ways, as sorting requires.
        return isDescending() ? second < first : first < second;
    }
};

QVariant TextEncodingModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::DisplayRole && contains(index) ? QVariant(QString(valueAt(index))) : QVariant();
}

void TextEncodingModel::_sort(int column, Qt::SortOrder order)
{
    _sortValues(SortFTor(column, order));
}

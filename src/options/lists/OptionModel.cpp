/*
 * Presents options as rows with a name, a default mark, a value, a default value and flags.
 * Reading goes through data(), which draws on the pair behind the index; an edit goes through
 * setData(), which replaces the pair and then signals it. Whether a cell can be edited is decided
 * in flags(), and sorting is left to the functor, which compares by the chosen column.
 */
#include "options/lists/OptionModel.h"

#include "foundation/OptionStore.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "widgets/QtUtil.h"

namespace {

QVariant displayed(const OptionPair& pair, int column)
{
    switch (column) {
    case OptionModel::NAME:
        return pair.name;
    case OptionModel::VALUE:
        return pair.option.text();
    case OptionModel::DEFAULT_VALUE:
        return QString::fromUtf8(pair.option.defaultValue());
    case OptionModel::FLAGS:
        return static_cast<uint>(pair.option.flags().toInt());
    // CURRENT has no text; data() shows it as an icon.
    default:
        return {};
    }
}

} // namespace

class OptionModel::SortFTor : public ItemModel::SortFTor
{
public:
    using ItemModel::SortFTor::SortFTor;

    bool operator()(const OptionPair& first, const OptionPair& second) const
    {
        // Descending order swaps the operands instead of negating the result, since negation would
        // make equal pairs less than each other, which sorting does not allow.
        return isDescending() ? _less(second, first) : _less(first, second);
    }

private:
    [[nodiscard]] bool _less(const OptionPair& first, const OptionPair& second) const
    {
        switch (column()) {
        case NAME:
            // Equal names are ordered by value, so the values of one option have a fixed order.
            return std::tie(first.name, first.option.raw()) < std::tie(second.name, second.option.raw());
        case CURRENT:
            // False sorts before true: the default comes last in ascending order and first in
            // descending order.
            return !first.option.isCurrent() && second.option.isCurrent();
        case VALUE:
            return first.option.raw() < second.option.raw();
        case DEFAULT_VALUE:
            return first.option.defaultValue() < second.option.defaultValue();
        case FLAGS:
            return first.option.flags().toInt() < second.option.flags().toInt();
        default:
            return false;
        }
    }
};

OptionModel::OptionModel(QObject* parent) : TreeModel(parent), Counter("OptionModel") {}

Qt::ItemFlags OptionModel::flags(const QModelIndex& index) const
{
    if (!contains(index))
        return {};
    // Without ItemIsEnabled, a value that is not stored can be neither activated nor edited.
    if (!valueAt(index).option.isStored())
        return Qt::ItemIsSelectable;

    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A row with values below it only groups them and has none of its own to edit. Children hang
    // on the first column, so they are counted there.
    const bool hasValuesBelow = rowCount(index.siblingAtColumn(NAME)) > 0;
    return flags.setFlag(Qt::ItemIsEditable, !m_readOnly && index.column() == VALUE && !hasValuesBelow);
}

QVariant OptionModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index))
        return {};

    const OptionPair& pair = valueAt(index);
    if (role == Qt::DisplayRole)
        return displayed(pair, index.column());
    if (role == Qt::ToolTipRole && index.column() == NAME)
        return QtUtil::plainToolTip(pair.option.comments());
    if (role == Qt::DecorationRole && index.column() == CURRENT && pair.option.isCurrent())
        return IconEngine::get(IconNames::dialogApply);
    return {};
}

QVariant OptionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles follow the order of Column; a section beyond them yields an invalid variant.
    return QVariantList{tr("Name"), QString(""), tr("Current Value"), tr("Default Value"), tr("Flags")}.value(
        section);
}

bool OptionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!contains(index) || index.column() != VALUE || role != Qt::EditRole)
        return false;

    OptionPair pair = valueAt(index);
    const QString text = value.toString();
    // An unchanged text is a success without a signal, so closing an editor untouched does not
    // pass for a change.
    if (text.isNull() || text == pair.option.text())
        return true;

    pair.option.setRaw(text);
    // The row is replaced before the signals, because receivers such as OptionListBox read the new
    // value from the model.
    replace(index, pair);
    emit dataChanged(index, index);

    // The local copy is used from here on, as a receiver of dataChanged() may have moved or
    // removed the row.
    if (OptionStore::get().isSpecialOption(pair.name))
        emit specialOptionModified(pair);
    else
        emit optionModified(pair);
    return true;
}

void OptionModel::_sort(int column, Qt::SortOrder order)
{
    _sortValues(SortFTor(column, order));
}

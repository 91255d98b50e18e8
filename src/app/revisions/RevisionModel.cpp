/*
 * Orders the revisions of a file by time and joins the fields of each into the text of a single
 * cell.
 */
#include "app/revisions/RevisionModel.h"

#include "foundation/DebugOutput.h"

bool RevisionModel::SortFTor::operator()(const Revision& first, const Revision& second) const
{
    // Swapping the operands turns the whole comparison around, including the one that decides
    // between equal times.
    const Revision& a = isDescending() ? second : first;
    const Revision& b = isDescending() ? first : second;
    return a.time() == b.time() ? a < b : a.time() < b.time();
}

QVariant RevisionModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index) || role != Qt::DisplayRole)
        return {};

    const Revision& revision = valueAt(index);
    // All four values go into one arg() call, which replaces them in a single pass, so a "%1"
    // within a comment stays as it is.
    return QString("%1 %2 %3 %4")
        .arg(revision.name(), revision.time().toString(TimeStamp::DATE_TIME), revision.author(),
             revision.comments());
}

QVariant RevisionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole ? tr("Revision")
                                                                                    : QVariant();
}

void RevisionModel::_sort(int column, Qt::SortOrder order)
{
    DebugOutput::trace(1, "RevisionModel::sort - column: ", column, " order: ", order);
    _sortValues(SortFTor(column, order));
}

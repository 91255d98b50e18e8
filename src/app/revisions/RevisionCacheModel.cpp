/*
 * Turns pairs of file and revision into the cells of a table with five columns. Both display and
 * sorting take their text from cellText, so a column is ordered by what it shows; only the date is
 * compared by its time instead.
 */
#include "app/revisions/RevisionCacheModel.h"

#include "foundation/DebugOutput.h"

namespace {

QString cellText(const RevisionPair& pair, int column)
{
    switch (column) {
    case RevisionCacheModel::PATH:
        return pair.file.path();
    case RevisionCacheModel::REVISION:
        return pair.revision.name();
    case RevisionCacheModel::DATE:
        return pair.revision.time().toString(TimeStamp::DATE_TIME);
    case RevisionCacheModel::AUTHOR:
        return pair.revision.author();
    default:
        return pair.file.localName();
    }
}

} // namespace

bool RevisionCacheModel::SortFTor::operator()(const RevisionPair& first, const RevisionPair& second) const
{
    // Descending order swaps the operands instead of negating the result, so two equal rows stay
    // equal in both directions, as a sort requires.
    const RevisionPair& a = isDescending() ? second : first;
    const RevisionPair& b = isDescending() ? first : second;
    return column() == DATE ? a.revision.time() < b.revision.time()
                            : cellText(a, column()) < cellText(b, column());
}

RevisionCacheModel::RevisionCacheModel(QObject* parent) : ListModel(parent), Counter("RevisionCacheModel")
{
    DebugOutput::write("RevisionCacheModel::RevisionCacheModel.\n");
}

QVariant RevisionCacheModel::data(const QModelIndex& index, int role) const
{
    return contains(index) && role == Qt::DisplayRole ? cellText(valueAt(index), index.column()) : QVariant();
}

QVariant RevisionCacheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles must stand in the order of the Column values. A section outside 0 to 4 gives an
    // invalid QVariant.
    return QVariantList{tr("File"), tr("Path"), tr("Revision"), tr("Date"), tr("Author")}.value(section);
}

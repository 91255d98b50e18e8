/*
 * Carries the sort column and order between a header and two stored options. Setting a new name
 * either applies what is stored under it or stores what the header shows now. Without a name
 * nothing is read or written, and both options must exist before either is applied.
 */
#include "views/SortOptions.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"

#include <QHeaderView>

bool SortOptions::setName(const QString& name)
{
    const QString columnOptionName = name + "_SORT_COLUMN";
    // Both option names derive from one name, so comparing one is enough: LIST gives
    // LIST_SORT_COLUMN and LIST_SORT_ORDER.
    if (columnOptionName == m_columnOptionName)
        return false;

    m_columnOptionName = columnOptionName;
    m_orderOptionName = name + "_SORT_ORDER";
    if (_isStored())
        update();
    else
        save();
    return true;
}

void SortOptions::update()
{
    DebugOutput::trace(1, m_viewName, "::updateSortOrder.");
    if (!_isStored())
        return;

    const Options& options = OptionStore::get();
    const int column = options.get<int>(m_columnOptionName);
    // Any stored number but that of the descending order counts as ascending.
    const auto order =
        options.get<int>(m_orderOptionName) == Qt::DescendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Spares the model a sort that would change nothing.
    if (column == m_header.sortIndicatorSection() && order == m_header.sortIndicatorOrder())
        return;

    m_header.setSortIndicator(column, order);
    // A tree view whose sorting is switched off does not follow its indicator.
    if (!m_header.isSortIndicatorShown() && m_header.model())
        m_header.model()->sort(column, order);
}

void SortOptions::save() const
{
    DebugOutput::trace(1, m_viewName, "::saveSortOrder.");
    if (!hasName())
        return;

    OptionStore::get().set<int>(m_orderOptionName, m_header.sortIndicatorOrder());
    OptionStore::get().set<int>(m_columnOptionName, m_header.sortIndicatorSection());
}

bool SortOptions::_isStored() const
{
    const Options& options = OptionStore::get();
    return hasName() && options.contains(m_columnOptionName) && options.contains(m_orderOptionName);
}

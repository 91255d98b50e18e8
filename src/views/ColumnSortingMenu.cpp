/*
 * Sorts by way of the header's sort indicator: the menu reads the current column from it when it
 * opens, and writes column or order back to it. The menu does not sort rows itself; that is left
 * to whatever follows the indicator.
 */
#include "views/ColumnSortingMenu.h"

#include "foundation/DebugOutput.h"
#include "views/TreeView.h"

#include <QActionGroup>

ColumnSortingMenu::ColumnSortingMenu(QWidget* parent, TreeView* target, const QString& title)
    : ColumnSortingMenu(parent, target->header(), title, tr("Reverse Order"))
{}

ColumnSortingMenu::ColumnSortingMenu(QWidget* parent, QHeaderView* header, const QString& title)
    : ColumnSortingMenu(parent, header, title, tr("Reverse order"))
{}

ColumnSortingMenu::ColumnSortingMenu(QWidget* parent, QHeaderView* header, const QString& title,
                                     const QString& reverseText)
    : ColumnMenu(parent, title),
      Counter("ColumnSortingMenu"),
      m_header(header),
      m_group(new QActionGroup(this))
{
    DebugOutput::write("ColumnSortingMenu::ColumnSortingMenu.\n");
    connect(this, &QMenu::aboutToShow, this, &ColumnSortingMenu::_updateActions);
    connect(this, &QMenu::triggered, this, &ColumnSortingMenu::_sort);

    // This separator stays the first action of the menu's own, so the column entries are inserted
    // above it.
    addSeparator();
    addAction(reverseText, this, &ColumnSortingMenu::_revertOrder);
}

void ColumnSortingMenu::_updateActions()
{
    DebugOutput::write("ColumnSortingMenu::_updateActions.\n");
    if (!m_header)
        return;

    for (QAction* action : _makeColumnActions(*m_header)) {
        // The group is exclusive by default, so checking one column unchecks the others. Deleted
        // entries leave the group by themselves.
        m_group->addAction(action);
        action->setChecked(_columnOf(action) == m_header->sortIndicatorSection());
    }
}

void ColumnSortingMenu::_sort(QAction* action)
{
    DebugOutput::write("ColumnSortingMenu::_sort.\n");
    // The entry that reverses the order triggers this slot too. It stands for no column, so
    // _columnOf() gives -1 and nothing happens. A new column keeps the current order.
    if (const int column = _columnOf(action); column >= 0 && m_header)
        m_header->setSortIndicator(column, m_header->sortIndicatorOrder());
}

void ColumnSortingMenu::_revertOrder()
{
    if (!m_header)
        return;
    const bool ascending = m_header->sortIndicatorOrder() == Qt::AscendingOrder;
    m_header->setSortIndicator(m_header->sortIndicatorSection(),
                               ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

/*
 * Rebuilds the column entries from a header and keeps them in column order, so that an entry's
 * position in the list is its column.
 */
#include "views/ColumnMenu.h"

#include "widgets/QtUtil.h"

#include <QHeaderView>

ColumnMenu::ColumnMenu(QWidget* parent, const QString& title) : QMenu(title, parent) {}

const QList<QAction*>& ColumnMenu::_makeColumnActions(const QHeaderView& header)
{
    qDeleteAll(std::exchange(m_columnActions, {}));

    for (int column = 0; column < header.count(); ++column) {
        QString title = header.model()->headerData(column, Qt::Horizontal).toString();
        if (title.isEmpty())
            title = tr("Column %1").arg(column + 1);
        auto* action = new QAction(QtUtil::withoutMnemonic(title), this);
        action->setCheckable(true);
        m_columnActions.append(action);
    }
    // Deleting the old entries also took them out of the menu, so the first action left is one
    // that a subclass added. With none left this is null, and the entries are appended.
    insertActions(actions().value(0), m_columnActions);
    return m_columnActions;
}

int ColumnMenu::_columnOf(const QAction* action) const
{
    return static_cast<int>(m_columnActions.indexOf(action));
}

#pragma once

#include "foundation/Counter.h"
#include "views/ColumnMenu.h"

#include <QPointer>
#include <QTreeView>

/// Shows and hides the columns of a tree view. The last shown column cannot be hidden.
class ColumnSelectionMenu : public ColumnMenu, private Counter
{
    Q_OBJECT

public:
    ColumnSelectionMenu(QWidget* parent, QTreeView* target, const QString& title = tr("Select Columns"));

private:
    void _updateActions();
    void _updateSelectedColumns(QAction* action);

    QPointer<QTreeView> m_target;
};

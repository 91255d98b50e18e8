/*
 * Declares a menu that works on a header alone, so that it serves a TreeView as well as any other
 * owner of a QHeaderView.
 */
#pragma once

#include "foundation/Counter.h"
#include "views/ColumnMenu.h"

#include <QHeaderView>
#include <QPointer>

class QActionGroup;
class TreeView;

/// Chooses the column that a view is sorted by, and reverses the order.
class ColumnSortingMenu : public ColumnMenu, private Counter
{
    Q_OBJECT

public:
    ColumnSortingMenu(QWidget* parent, TreeView* target, const QString& title = tr("Sort By"));
    ColumnSortingMenu(QWidget* parent, QHeaderView* header, const QString& title = tr("Sort By"));

private:
    // Both public constructors end up here and differ only in the text for reversing.
    ColumnSortingMenu(QWidget* parent, QHeaderView* header, const QString& title, const QString& reverseText);

    void _updateActions();
    void _sort(QAction* action);
    void _revertOrder();

    // Becomes null when the header is destroyed, which each slot checks.
    QPointer<QHeaderView> m_header;
    QActionGroup* m_group;
};

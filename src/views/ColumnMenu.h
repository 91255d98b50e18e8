#pragma once

#include <QMenu>

class QHeaderView;

/// A menu that starts with one checkable entry for each column of a header.
class ColumnMenu : public QMenu
{
    Q_OBJECT

protected:
    ColumnMenu(QWidget* parent, const QString& title);

    /// Replaces the entries by unchecked ones for the columns that @p header has now, and returns them.
    const QList<QAction*>& _makeColumnActions(const QHeaderView& header);

    /// Returns -1 for an action that stands for no column.
    [[nodiscard]] int _columnOf(const QAction* action) const;

private:
    QList<QAction*> m_columnActions;
};

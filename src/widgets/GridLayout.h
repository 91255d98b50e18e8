#pragma once

#include "foundation/Counter.h"

#include <QGridLayout>
#include <QList>

/// A grid that fills itself row by row, and gives each column a default alignment.
///
/// That default serves every entry of one column's width that is added without an alignment.
class GridLayout : public QGridLayout, public Counter
{
public:
    GridLayout();

    using QGridLayout::count;

    /// Sets the number of cells in a row, and forgets the column alignments.
    void setMaxCount(int count);

    /// @p column must be less than the number given to setMaxCount().
    void setColumnAlignment(int column, Qt::Alignment alignment);

    /// Fills the current cell, and moves on to the next.
    void addWidget(QWidget* widget, Qt::Alignment alignment = {});
    void addLayout(QLayout* layout, Qt::Alignment alignment = {});

    /// Fills the given cells, and moves on to the one after them.
    void addWidget(QWidget* widget, int row, int column, Qt::Alignment alignment = {});
    void addWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan,
                   Qt::Alignment alignment = {});

    void setLocation(int row, int column);
    [[nodiscard]] int currentRow() const { return m_row; }
    [[nodiscard]] int currentColumn() const { return m_column; }

private:
    [[nodiscard]] Qt::Alignment _alignment(int column, Qt::Alignment requested) const;
    void _increment();

    /// One for each cell of a row.
    QList<Qt::Alignment> m_columnAlignments;
    int m_row = 0;
    int m_column = 0;
};

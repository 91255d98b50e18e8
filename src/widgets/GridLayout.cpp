/*
 * Places entries at a cursor that runs along a row and wraps to the next. The widget overloads all
 * end in the one with spans. setMaxCount() has to come first, as the length of the alignment list
 * is also the length of a row.
 */
#include "widgets/GridLayout.h"

GridLayout::GridLayout() : Counter("GridLayout") {}

void GridLayout::setMaxCount(int count)
{
    m_columnAlignments = QList<Qt::Alignment>(count);
}

void GridLayout::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_columnAlignments[column] = alignment;
}

void GridLayout::addWidget(QWidget* widget, Qt::Alignment alignment)
{
    addWidget(widget, m_row, m_column, alignment);
}

void GridLayout::addLayout(QLayout* layout, Qt::Alignment alignment)
{
    QGridLayout::addLayout(layout, m_row, m_column, _alignment(m_column, alignment));
    _increment();
}

void GridLayout::addWidget(QWidget* widget, int row, int column, Qt::Alignment alignment)
{
    addWidget(widget, row, column, 1, 1, alignment);
}

void GridLayout::addWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan,
                           Qt::Alignment alignment)
{
    QGridLayout::addWidget(widget, row, column, rowSpan, columnSpan,
                           columnSpan == 1 ? _alignment(column, alignment) : alignment);
    // The cursor goes to the last cell covered: row 3, column 2 for a 2 x 2 widget at row 2,
    // column 1.
    setLocation(row + rowSpan - 1, column + columnSpan - 1);
    _increment();
}

void GridLayout::setLocation(int row, int column)
{
    m_row = row;
    m_column = column;
}

Qt::Alignment GridLayout::_alignment(int column, Qt::Alignment requested) const
{
    // A column outside the list gets no alignment.
    return requested ? requested : m_columnAlignments.value(column);
}

void GridLayout::_increment()
{
    if (++m_column >= m_columnAlignments.size())
        setLocation(m_row + 1, 0);
}

#pragma once

#include "views/IconViewItem.h"

#include <QList>

#include <vector>

/// Lays the cells of an IconView out in as many columns as fit, and finds them by their place. Cell n shows
/// row n of the model; "line" is the word here for a row of the grid.
class IconGrid
{
public:
    /// Between the cells and the edges of the view, and between two cells.
    static constexpr int margin = 15;
    static constexpr int spacing = 15;

    [[nodiscard]] int count() const { return static_cast<int>(m_cells.size()); }
    [[nodiscard]] IconViewItem& operator[](int cell) { return m_cells[cell]; }
    [[nodiscard]] const IconViewItem& operator[](int cell) const { return m_cells[cell]; }

    /// Adds or drops cells at the end. Call layOut() once they have their contents.
    void resize(int count) { m_cells.resize(count); }

    /// Places the cells in a view of size @p area, leaving room for a scroll bar where one may be needed.
    void layOut(QSize area, int scrollBarWidth);

    [[nodiscard]] int lineCount() const { return static_cast<int>(m_lineTops.size()); }
    /// The union of all cells.
    [[nodiscard]] QRect contentRect() const { return m_contentRect; }

    /// Returns the cells that touch @p rect, in order, without looking at the lines above and below it.
    [[nodiscard]] QList<int> cellsIn(const QRect& rect) const;

    // Where a key leads from @p cell. The result is outside the grid, or the same cell, when it leads
    // nowhere.
    [[nodiscard]] int above(int cell) const { return cell - m_columnCount; }
    [[nodiscard]] int below(int cell) const;
    [[nodiscard]] int pageAbove(int cell, int pageHeight) const;
    [[nodiscard]] int pageBelow(int cell, int pageHeight) const;

private:
    [[nodiscard]] std::vector<int> _fitColumns(int availableWidth) const;
    [[nodiscard]] int _measureLines();

    std::vector<IconViewItem> m_cells;
    std::vector<int> m_lineTops;
    int m_columnCount = 1;
    QRect m_contentRect;
};

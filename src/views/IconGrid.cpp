#include "views/IconGrid.h"

#include <algorithm>
#include <numeric>

namespace {

int totalWidth(const std::vector<int>& columnWidths)
{
    return std::reduce(columnWidths.begin(), columnWidths.end()) +
           IconGrid::spacing * (static_cast<int>(columnWidths.size()) - 1);
}

} // namespace

void IconGrid::layOut(QSize area, int scrollBarWidth)
{
    const int availableWidth = area.width() - 2 * margin - scrollBarWidth;
    const std::vector<int> columnWidths = _fitColumns(availableWidth);
    m_columnCount = static_cast<int>(columnWidths.size());
    const int totalHeight = _measureLines();

    // A single line is packed to the left; several share out the width that is left over.
    int gap = 0;
    if (lineCount() > 1) {
        const bool scrolls = totalHeight >= area.height() - 2 * margin;
        const int spare = availableWidth - totalWidth(columnWidths) + (scrolls ? 0 : scrollBarWidth);
        gap = std::max(0, spare / (m_columnCount + 1));
    }

    m_contentRect = {};
    for (int cell = 0, x = 0; cell < count(); ++cell) {
        const int column = cell % m_columnCount;
        if (column == 0)
            x = margin + gap;
        IconViewItem& item = m_cells[cell];
        item.setPosition(
            {x + (columnWidths[column] - item.rect().width()) / 2, m_lineTops[cell / m_columnCount]});
        m_contentRect |= item.rect();
        x += columnWidths[column] + spacing + gap;
    }
}

QList<int> IconGrid::cellsIn(const QRect& rect) const
{
    const auto linesDownTo = [this](int y) {
        return static_cast<int>(std::ranges::upper_bound(m_lineTops, y) - m_lineTops.begin());
    };
    const int first = std::max(0, linesDownTo(rect.top()) - 1) * m_columnCount;
    const int end = std::min(count(), linesDownTo(rect.bottom()) * m_columnCount);

    QList<int> cells;
    for (int cell = first; cell < end; ++cell) {
        if (m_cells[cell].rect().intersects(rect))
            cells.append(cell);
    }
    return cells;
}

int IconGrid::below(int cell) const
{
    const bool isInLastLine = cell / m_columnCount == lineCount() - 1;
    return isInLastLine ? cell : std::min(cell + m_columnCount, count() - 1);
}

int IconGrid::pageAbove(int cell, int pageHeight) const
{
    const QRect& from = m_cells[cell].rect();
    const int limit = from.top() + from.height() - pageHeight;
    // Like pageBelow(), it moves by one line at least, however low the page.
    int target = above(cell);
    while (above(target) >= 0 && m_cells[above(target)].rect().top() > limit)
        target = above(target);
    return target;
}

int IconGrid::pageBelow(int cell, int pageHeight) const
{
    const int limit = m_cells[cell].rect().top() + pageHeight;
    int target = cell + m_columnCount;
    while (target + m_columnCount < count() && m_cells[target + m_columnCount].rect().bottom() + 1 < limit)
        target += m_columnCount;
    return target;
}

/// Returns the width of each column. There is always one, even if it is too wide.
std::vector<int> IconGrid::_fitColumns(int availableWidth) const
{
    int columnCount = 0;
    for (int x = 0; columnCount < count(); ++columnCount, x += spacing) {
        x += m_cells[columnCount].rect().width();
        if (x > availableWidth)
            break;
    }

    // That many fit the first line, but wider cells may follow in the others.
    for (columnCount = std::max(1, columnCount);; --columnCount) {
        std::vector<int> widths(columnCount);
        for (int cell = 0; cell < count(); ++cell) {
            int& width = widths[cell % columnCount];
            width = std::max(width, m_cells[cell].rect().width());
        }
        if (columnCount == 1 || totalWidth(widths) <= availableWidth)
            return widths;
    }
}

/// Finds the top of each line, and returns the height of all.
int IconGrid::_measureLines()
{
    m_lineTops.clear();
    int bottom = margin - spacing;
    for (int cell = 0; cell < count(); ++cell) {
        if (cell % m_columnCount == 0)
            m_lineTops.push_back(bottom + spacing);
        bottom = std::max(bottom, m_lineTops.back() + m_cells[cell].rect().height());
    }
    return bottom - margin;
}

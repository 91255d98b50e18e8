#include "text/editor/CharacterGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>

int CharacterGrid::Row::positionAt(qreal x) const
{
    // QTextLine never answers with the position after the last character of a wrapped line. A row that
    // ends a line within its paragraph ends before the line separator, which is no part of the text in it.
    int end = line.textStart() + line.textLength();
    if (end > line.textStart() &&
        block.document()->characterAt(block.position() + end - 1) == QChar::LineSeparator)
        --end;
    const bool pastTheEnd = x - origin.x() >= line.naturalTextRect().right();
    return block.position() + (pastTheEnd ? end : std::min(end, line.xToCursor(x - origin.x())));
}

CharacterGrid::CharacterGrid(const QTextDocument& document)
    : m_document(document),
      m_left(document.documentMargin()),
      m_columnWidth(QFontMetricsF(document.defaultFont()).horizontalAdvance(u' '))
{}

int CharacterGrid::columnAt(qreal x) const
{
    return std::max(0, qRound((x - m_left) / m_columnWidth));
}

int CharacterGrid::columnOf(int position) const
{
    const QTextBlock block = m_document.findBlock(position);
    const int index = position - block.position();
    const qreal left = _row(block, 0).origin.x();
    const QTextLine line = block.layout()->lineForTextPosition(index);
    return line.isValid() ? columnAt(left + line.cursorToX(index)) : index;
}

CharacterGrid::Row CharacterGrid::rowAt(qreal y) const
{
    const int position = m_document.documentLayout()->hitTest({m_left, y}, Qt::FuzzyHit);
    const QTextBlock block = m_document.findBlock(std::max(0, position));
    Row row = _row(block, 0);
    for (int next = 1; next < block.layout()->lineCount() && row.rect().bottom() <= y; ++next)
        row.line = block.layout()->lineAt(next);
    return row;
}

QList<CharacterGrid::Row> CharacterGrid::rows(qreal top, qreal bottom) const
{
    const Row last = rowAt(bottom);
    QList<Row> found{rowAt(top)};
    while (found.last().block < last.block || found.last().line.lineNumber() < last.line.lineNumber()) {
        const Row& row = found.last();
        const int nextLine = row.line.lineNumber() + 1;
        if (nextLine < row.block.layout()->lineCount())
            found.append(_row(row.block, nextLine));
        else if (row.block < last.block)
            found.append(_row(row.block.next(), 0));
        else
            break;
    }
    return found;
}

CharacterGrid::Row CharacterGrid::_row(const QTextBlock& block, int lineNumber) const
{
    // Asking for the rectangle has the paragraph laid out, which its lines depend on.
    const QPointF origin = m_document.documentLayout()->blockBoundingRect(block).topLeft();
    return {block, block.layout()->lineAt(lineNumber), origin};
}

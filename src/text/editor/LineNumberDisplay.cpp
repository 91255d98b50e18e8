/*
 * Sizes the number margin from the line count and paints a number at each visible row that begins
 * a line. Both methods use the same paddings, so the numbers end where width() leaves off its
 * right padding.
 */
#include "text/editor/LineNumberDisplay.h"

#include "foundation/DebugOutput.h"
#include "text/editor/TextLines.h"
#include "text/editor/VisibleBlocks.h"

#include <QPainter>

namespace {

constexpr int leftPadding = 6;
constexpr int rightPadding = 8;

} // namespace

LineNumberDisplay::LineNumberDisplay(const QTextEdit& editor) : Counter("LineNumberDisplay"), m_editor(editor)
{
    DebugOutput::write("LineNumberDisplay::LineNumberDisplay.\n");
}

LineNumberDisplay::~LineNumberDisplay()
{
    DebugOutput::write("LineNumberDisplay::~LineNumberDisplay.\n");
}

int LineNumberDisplay::width() const
{
    // Measuring zeros keeps the margin still in fonts whose digits differ in width.
    const QString digits = QString::number(TextLines(*m_editor.document()).count()).fill(u'0');
    // For 1234 lines, "0000" is measured; with digits 7 wide that makes 6 + 28 + 8 = 42.
    return leftPadding + m_editor.fontMetrics().horizontalAdvance(digits) + rightPadding;
}

void LineNumberDisplay::paint(QPainter& painter) const
{
    painter.setFont(m_editor.font());
    const int right = width() - rightPadding;
    const TextLines lines(*m_editor.document());
    forEachVisibleBlock(m_editor, m_editor.viewport()->rect(),
                        [&](const QTextBlock& block, const QRectF& rect) {
                            // A number stands beside the first row of its line, so a paragraph of several
                            // lines has several.
                            const QTextLayout& layout = *block.layout();
                            // The number is raised before it is drawn: starting from 4, the first
                            // line shows 5. Rows that merely wrap are skipped without raising it.
                            int number = lines.firstNumberOf(block);
                            for (int row = 0; row < layout.lineCount(); ++row) {
                                const QTextLine line = layout.lineAt(row);
                                if (row > 0 && !lines.startsLine(block, line))
                                    continue;
                                // A row's y counts from the top of its paragraph: 40 in a
                                // paragraph at 200 gives 240.
                                const qreal top = row == 0 ? rect.top() : rect.top() + line.y();
                                painter.drawText(QRectF(0, top, right, rect.bottom() - top),
                                                 Qt::AlignRight | Qt::AlignTop, QString::number(++number));
                            }
                        });
}

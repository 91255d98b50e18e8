#include "text/editor/LineNumberDisplay.h"

#include "foundation/DebugOutput.h"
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
    const QString digits = QString::number(m_editor.document()->blockCount()).fill(u'0');
    return leftPadding + m_editor.fontMetrics().horizontalAdvance(digits) + rightPadding;
}

void LineNumberDisplay::paint(QPainter& painter) const
{
    painter.setFont(m_editor.font());
    const int right = width() - rightPadding;
    forEachVisibleBlock(
        m_editor, m_editor.viewport()->rect(), [&](const QTextBlock& block, const QRectF& rect) {
            painter.drawText(QRectF(0, rect.top(), right, rect.height()), Qt::AlignRight | Qt::AlignTop,
                             QString::number(block.blockNumber() + 1));
        });
}

#include "text/editor/BlockHighlight.h"

#include "text/editor/TextBlockData.h"
#include "text/editor/VisibleBlocks.h"
#include "widgets/Color.h"

#include <QPainter>

using namespace std::chrono_literals;

namespace {

QColor backgroundOf(const QTextBlock& block)
{
    const auto* data = dynamic_cast<const TextBlockData*>(block.userData());
    return data ? data->background() : QColor();
}

} // namespace

BlockHighlight::BlockHighlight(QTextEdit& editor) : Counter("BlockHighlight"), m_editor(editor)
{
    DebugOutput::write("BlockHighlight::BlockHighlight.\n");
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(50ms);
    connect(&m_restTimer, &QTimer::timeout, this, [this] { _setCurrent(m_editor.textCursor()); });
    connect(&editor, &QTextEdit::cursorPositionChanged, this, &BlockHighlight::_highlight);
}

void BlockHighlight::setEnabled(bool enabled)
{
    m_enabled = enabled;
    clear();
    _highlight();
}

void BlockHighlight::clear()
{
    m_restTimer.stop();
    if (!m_current.isNull())
        _setCurrent({});
}

QRectF BlockHighlight::currentBlockRect() const
{
    if (m_current.isNull())
        return {};
    return m_editor.document()->documentLayout()->blockBoundingRect(m_current.block());
}

void BlockHighlight::setBackground(QTextBlock block, const QColor& color)
{
    if (!block.isValid() || backgroundOf(block) == color)
        return;

    auto* data = new TextBlockData;
    data->setBackground(color);
    block.setUserData(data);
    m_editor.document()->markContentsDirty(block.position(), block.length());
}

void BlockHighlight::paint(QPainter& painter, const QRect& area) const
{
    const int width = m_editor.viewport()->width() + scrollPosition(m_editor).x();
    const QColor highlight = m_editor.palette().color(QPalette::AlternateBase);
    forEachVisibleBlock(m_editor, area, [&](const QTextBlock& block, const QRectF& rect) {
        const QColor color =
            mergeColors(block == m_current.block() ? highlight : QColor(), backgroundOf(block));
        if (color.isValid())
            painter.fillRect(QRectF(0, rect.top(), width, rect.height()), color);
    });
}

void BlockHighlight::_highlight()
{
    if (!m_enabled)
        return;
    if (m_current.block() != m_editor.textCursor().block())
        clear();
    m_restTimer.start();
}

void BlockHighlight::_setCurrent(const QTextCursor& cursor)
{
    if (cursor.block() == m_current.block())
        return;
    m_current = cursor;
    m_current.movePosition(QTextCursor::StartOfBlock);
    m_current.setKeepPositionOnInsert(true);
    m_editor.viewport()->update();
    emit changed();
}

/*
 * Keeps a text cursor at the start of the highlighted line and paints it together with the
 * paragraphs' own colours. A cursor movement to another line removes the highlight at once and
 * starts a short timer, whose timeout sets the new one, so quick movement through the text doesn't
 * highlight each line passed. Changes of the highlight go through _setCurrent(), which repaints
 * the viewport and emits changed().
 */
#include "text/editor/BlockHighlight.h"

#include "text/editor/TextBlockData.h"
#include "text/editor/TextLines.h"
#include "text/editor/VisibleBlocks.h"
#include "widgets/Color.h"

#include <QPainter>

using namespace std::chrono_literals;

namespace {

QColor backgroundOf(const QTextBlock& block)
{
    // A block without data gives a null pointer here, and the invalid colour returned then means
    // no background.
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
    // The old highlight goes in both cases; _highlight() then returns early when disabled, and
    // otherwise waits for the cursor to rest again.
    clear();
    _highlight();
}

void BlockHighlight::clear()
{
    // A timeout still pending would bring the highlight straight back.
    m_restTimer.stop();
    if (!m_current.isNull())
        _setCurrent({});
}

QRectF BlockHighlight::currentLineRect() const
{
    if (m_current.isNull())
        return {};
    const QTextBlock block = m_current.block();
    const QRectF rect = m_editor.document()->documentLayout()->blockBoundingRect(block);
    const TextSpan line = TextLines(*m_editor.document()).spanAt(m_current.position());
    // The length of a block counts its paragraph separator, hence the 1: a block at 100 with
    // length 6 is a single line if that line ends at 105.
    if (line.start == block.position() && line.end == block.position() + block.length() - 1)
        return rect;

    // The rows on screen from the line's start to its end, of a paragraph that holds other lines too.
    const QTextLayout& layout = *block.layout();
    const QTextLine first = layout.lineForTextPosition(line.start - block.position());
    const QTextLine last = layout.lineForTextPosition(line.end - block.position());
    if (!first.isValid() || !last.isValid())
        return rect;
    // The rows' y values are relative to the paragraph. With the paragraph at 40, a first row at
    // 15 and a last one at 30 of height 15, the result starts at 55 and is 30 high.
    return QRectF(rect.left(), rect.top() + first.y(), rect.width(), last.y() + last.height() - first.y());
}

void BlockHighlight::setBackground(QTextBlock block, const QColor& color)
{
    if (!block.isValid() || backgroundOf(block) == color)
        return;

    auto* data = new TextBlockData;
    data->setBackground(color);
    // The block takes ownership of the data. Setting it changes no text, so the block has to be
    // marked dirty to be drawn again.
    block.setUserData(data);
    m_editor.document()->markContentsDirty(block.position(), block.length());
}

void BlockHighlight::paint(QPainter& painter, const QRect& area) const
{
    // The painter uses document coordinates: a viewport 400 wide, scrolled by 100, needs its fill
    // to reach 500.
    const int width = m_editor.viewport()->width() + scrollPosition(m_editor).x();
    const QColor highlight = m_editor.palette().color(QPalette::AlternateBase);
    const QRectF current = currentLineRect();
    forEachVisibleBlock(m_editor, area, [&](const QTextBlock& block, const QRectF& rect) {
        const QColor background = backgroundOf(block);
        const auto fill = [&](qreal top, qreal bottom, const QColor& color) {
            if (color.isValid() && top < bottom)
                painter.fillRect(QRectF(0, top, width, bottom - top), color);
        };
        if (block != m_current.block())
            return fill(rect.top(), rect.bottom(), background);
        // The paragraph's own colour shows around the highlighted line, if it holds others too.
        fill(rect.top(), current.top(), background);
        fill(current.top(), current.bottom(), mergeColors(highlight, background));
        fill(current.bottom(), rect.bottom(), background);
    });
}

void BlockHighlight::_highlight()
{
    if (!m_enabled)
        return;
    if (!_isCurrent(m_editor.textCursor()))
        clear();
    // Started even within the same line, where the timeout changes nothing because _setCurrent()
    // finds the line already current.
    m_restTimer.start();
}

bool BlockHighlight::_isCurrent(const QTextCursor& cursor) const
{
    if (m_current.isNull() || cursor.isNull())
        return m_current.isNull() && cursor.isNull();
    const TextLines lines(*m_editor.document());
    return lines.numberAt(m_current.position()) == lines.numberAt(cursor.position());
}

void BlockHighlight::_setCurrent(const QTextCursor& cursor)
{
    if (_isCurrent(cursor))
        return;
    m_current = cursor;
    if (!cursor.isNull())
        m_current.setPosition(TextLines(*m_editor.document()).spanAt(cursor.position()).start);
    // Text inserted right at the start of the line would otherwise push the cursor along, away
    // from that start.
    m_current.setKeepPositionOnInsert(true);
    m_editor.viewport()->update();
    emit changed();
}

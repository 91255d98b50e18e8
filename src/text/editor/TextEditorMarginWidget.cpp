/*
 * Draws the strip of line numbers beside the text and keeps it fitted to the viewport. A change of
 * the text goes through refresh(), which works out the width again and announces a new one;
 * scrolling and a moved highlight only repaint. Painting uses document coordinates, shifted by the
 * scroll position.
 */
#include "text/editor/TextEditorMarginWidget.h"

#include "foundation/ColorStream.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "text/editor/BlockHighlight.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

TextEditorMarginWidget::TextEditorMarginWidget(QTextEdit& editor, const BlockHighlight& highlight)
    : QWidget(&editor),
      Counter("TextEditorMarginWidget"),
      m_editor(editor),
      m_highlight(highlight),
      m_lineNumbers(editor)
{
    DebugOutput::write("TextEditorMarginWidget::TextEditorMarginWidget.\n");
    // Takes no room until refresh() is called.
    resize(0, 0);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    // update() is overloaded, so the variant without arguments has to be picked by hand.
    const auto repaint = qOverload<>(&QWidget::update);
    connect(&editor, &QTextEdit::textChanged, this, &TextEditorMarginWidget::refresh);
    connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(&highlight, &BlockHighlight::changed, this, repaint);
    Singleton::followConfiguration(this, &TextEditorMarginWidget::_updateConfiguration);
}

void TextEditorMarginWidget::setShowLineNumbers(bool show)
{
    m_showsLineNumbers = show;
    refresh();
}

void TextEditorMarginWidget::refresh()
{
    DebugOutput::write("TextEditor::_updateMargin.\n");
    const int before = width();
    const QWidget* viewport = m_editor.viewport();
    setGeometry(m_editor.contentsRect().left(), viewport->y(), m_showsLineNumbers ? m_lineNumbers.width() : 0,
                viewport->height());
    update();
    // A refresh that leaves the width alone asks nothing of the editor.
    if (width() != before) {
        DebugOutput::trace(1, "TextEditor::_setLeftMargin - margin: ", width());
        emit widthChanged(width());
    }
}

void TextEditorMarginWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int scrolled = m_editor.verticalScrollBar()->value();
    // Scrolled by 300, a line at 320 in the document is painted at 20 in the strip.
    painter.translate(0, -scrolled);

    const QRectF current = m_highlight.currentLineRect();
    // Painted first, so that the numbers lie on top.
    painter.fillRect(QRectF(0, current.top(), width(), current.height()), m_editor.palette().alternateBase());

    const QColor ink = palette().color(QPalette::WindowText);
    // Starting at the scroll position cancels the shift, and the border always spans the visible
    // height.
    painter.fillRect(width() - 1, scrolled, 1, height(), QBrush(ink, Qt::Dense4Pattern));
    painter.setPen(ink);
    m_lineNumbers.paint(painter);
}

void TextEditorMarginWidget::_updateConfiguration()
{
    DebugOutput::write("TextEditorMarginWiget::_updateConfiguration.\n");
    QPalette colors = palette();
    for (const auto& [role, option] : {std::pair(QPalette::WindowText, "MARGIN_FOREGROUND"),
                                       std::pair(QPalette::Window, "MARGIN_BACKGROUND")}) {
        // An option without a valid colour leaves that role of the palette as it is.
        if (const auto color = OptionStore::get().get<QColor>(option); color.isValid())
            colors.setColor(role, color);
    }
    setPalette(colors);
}

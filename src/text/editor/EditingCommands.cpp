/*
 * Carries out commands by building cursors for the editor or calling the box. Cut, copy and paste
 * ask for a box first, while the case and format commands look for an ordinary selection first.
 * Only removeLine() leaves something behind for its next call: the text in m_removedLines, which
 * grows until endLineRemoval().
 */
#include "text/editor/EditingCommands.h"

#include "text/editor/BoxSelection.h"
#include "text/editor/Cursors.h"
#include "text/editor/TextLines.h"
#include "text/editor/TextSeparator.h"

#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

/// Selects @p block with its line break, if it has one.
QTextCursor wholeLine(QTextDocument* document, const QTextBlock& block)
{
    // The document's character count includes its closing separator, which a cursor can't pass. In
    // "ab" and "cd" on two lines the count is 6: the first line gives 0 to 3, and the second min(3
    // + 3, 5), so 3 to 5.
    const int end = std::min(block.position() + block.length(), document->characterCount() - 1);
    return selecting(document, block.position(), end);
}

} // namespace

void EditingCommands::selectWord()
{
    DebugOutput::write("TextEditor::selectWord.\n");
    // A word ends with its line, also where lines share a paragraph.
    const QTextBlock block = m_editor.textCursor().block();
    const TextSpan line = TextLines(*m_editor.document()).spanAt(m_editor.textCursor().position());
    const QString text = block.text();
    // The span is in document positions, but the text is indexed from its paragraph: in a
    // paragraph at 100, a line from 110 to 115 becomes 10 to 15.
    const int lineStart = line.start - block.position();
    const int lineEnd = line.end - block.position();
    int begin = m_editor.textCursor().positionInBlock();
    int end = begin;

    // At the end of a line there is no character of that line to the right, so a null one gives
    // the kind.
    const auto kind = TextSeparator::kindOf(begin < lineEnd ? text[begin] : QChar());
    while (begin > lineStart && TextSeparator::kindOf(text[begin - 1]) == kind)
        --begin;
    while (end < lineEnd && TextSeparator::kindOf(text[end]) == kind)
        ++end;
    m_editor.setTextCursor(selecting(m_editor.document(), block.position() + begin, block.position() + end));
}

void EditingCommands::selectLine()
{
    DebugOutput::write("TextEditor::selectLine.\n");
    QTextDocument* document = m_editor.document();
    const TextSpan line = TextLines(*document).spanAt(m_editor.textCursor().position());
    // One more position takes in the line break; the bound stops the last line, which has none, at
    // the end of the document.
    m_editor.setTextCursor(
        selecting(document, line.start, std::min(line.end + 1, document->characterCount() - 1)));
}

void EditingCommands::selectLine(int index)
{
    DebugOutput::trace(1, "TextEditor::selectLine - index: ", index);
    if (index < 0)
        return;

    m_box.clear();
    // An index beyond the last line has no span, and moves the cursor to the end of the text.
    if (const auto line = TextLines(*m_editor.document()).span(index))
        m_editor.setTextCursor(selecting(m_editor.document(), line->start, line->end));
    else
        m_editor.moveCursor(QTextCursor::End);
}

void EditingCommands::cut()
{
    DebugOutput::write("TextEditor::cut.\n");
    if (m_editor.isReadOnly())
        return;

    if (m_box.hasRows()) {
        m_box.toClipboard(QClipboard::Clipboard);
        m_box.removeSelectedText();
        m_box.clear();
    } else {
        m_editor.cut();
    }
}

void EditingCommands::copy()
{
    DebugOutput::write("TextEditor::copy.\n");
    if (m_box.hasRows())
        m_box.toClipboard(QClipboard::Clipboard);
    else
        m_editor.copy();
}

void EditingCommands::paste()
{
    DebugOutput::write("TextEditor::paste.\n");
    if (m_editor.isReadOnly())
        return;

    if (m_box.hasRows()) {
        m_box.fromClipboard();
        m_box.clear();
    } else {
        m_editor.paste();
    }
}

void EditingCommands::clear()
{
    DebugOutput::write("TextEditor::clear.\n");
    if (m_editor.isReadOnly())
        return;

    m_box.clear();
    // Unlike QTextEdit::clear(), cutting everything keeps the Undo history and puts the text on
    // the clipboard.
    m_editor.selectAll();
    m_editor.cut();
}

void EditingCommands::upperCase()
{
    DebugOutput::write("TextEditor::upperCase.\n");
    // The new text replaces the selection, so it may differ in length, as when "ß" becomes "SS".
    // Paragraph breaks survive, since insertText() turns the U+2029 of selectedText() into
    // paragraphs again.
    if (QTextCursor cursor = m_editor.textCursor(); !cursor.hasSelection())
        m_box.toUpper();
    else if (!m_editor.isReadOnly())
        cursor.insertText(cursor.selectedText().toUpper());
}

void EditingCommands::lowerCase()
{
    DebugOutput::write("TextEditor::lowerCase.\n");
    if (QTextCursor cursor = m_editor.textCursor(); !cursor.hasSelection())
        m_box.toLower();
    else if (!m_editor.isReadOnly())
        cursor.insertText(cursor.selectedText().toLower());
}

void EditingCommands::mergeCharFormat(const QTextCharFormat& format)
{
    if (m_editor.isReadOnly())
        return;

    // The format goes through a separate cursor, so the editor's selection keeps its trailing
    // space: "word " selected from 0 to 5 is formatted from 0 to 4. With neither selection nor
    // box, the format applies to what is typed next.
    if (const QTextCursor cursor = m_editor.textCursor(); cursor.hasSelection())
        withoutTrailingSpace(cursor).mergeCharFormat(format);
    else if (!m_box.mergeCharFormat(format))
        m_editor.mergeCurrentCharFormat(format);
}

void EditingCommands::removeLine()
{
    DebugOutput::write("TextEditor::removeLine.\n");
    if (m_editor.isReadOnly())
        return;

    const QTextBlock block = m_editor.textCursor().block();
    QTextCursor line = wholeLine(m_editor.document(), block);
    // The last line has no line break of its own, so it takes the one before it.
    if (!block.next().isValid() && block.previous().isValid())
        line = selecting(m_editor.document(), line.anchor() - 1, line.position());

    m_box.clear();
    // Nothing is selected only when the document is one empty paragraph; returning here leaves the
    // clipboard as it was.
    if (!line.hasSelection())
        return;
    m_removedLines.append(line.selection().toPlainText());
    line.removeSelectedText();
    m_editor.setTextCursor(line);
}

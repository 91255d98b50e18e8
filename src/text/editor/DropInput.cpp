/*
 * Sorts a drop by what it lands among: an existing box first, then an ordinary selection, then box
 * data dropped on plain text. Each branch either does the edit itself and returns true, or returns
 * false before it asks for one. Where a box is written at a new place, _writeBox() spans it
 * between two points and fills it.
 */
#include "text/editor/DropInput.h"

#include "foundation/DebugOutput.h"
#include "text/editor/BoxSelection.h"
#include "text/editor/Cursors.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextEdit>

bool DropInput::drop(const QDropEvent& event)
{
    const QMimeData& data = *event.mimeData();
    if (m_editor.isReadOnly() || !data.hasText())
        return false;

    // A box is dragged from the editor, ordinary text from its viewport.
    const bool isOwn = event.source() == &m_editor || event.source() == m_editor.viewport();
    const QPoint point = event.position().toPoint();
    if (m_box.hasRows())
        return _dropWithBox(data, point, isOwn);
    if (m_editor.textCursor().hasSelection())
        return _dropWithSelection(data.text(), point, isOwn);
    if (!data.hasFormat(BoxSelection::mimeType) || !m_box.checkEnabled())
        return false;

    DebugOutput::write("TextEditor::dropEvent - dropping box selection.\n");
    _writeBox(data.text(), point, point);
    return true;
}

bool DropInput::_dropWithBox(const QMimeData& data, QPoint point, bool isOwn)
{
    if (!m_box.contains(point)) {
        if (!isOwn || !data.hasFormat(BoxSelection::mimeType))
            return false;
        DebugOutput::write("TextEditor::dropEvent - [box] moving current box selection.\n");
        _moveBox(data.text(), point);
    } else if (isOwn) {
        // Returning true for a box dropped on itself keeps the standard handling from inserting
        // its text once more.
        DebugOutput::write("TextEditor::dropEvent - [box] doing nothing.\n");
    } else {
        DebugOutput::write("TextEditor::dropEvent - [box] inserting selection.\n");
        m_box.fromString(data.text());
        m_editor.setTextCursor(m_box.rowCursor(m_box.cursorList().size() - 1));
        m_box.clear();
    }
    return true;
}

bool DropInput::_dropWithSelection(const QString& text, QPoint point, bool isOwn)
{
    // Both cursors are taken before the edit, because the document moves them with it: if
    // positions 0 to 3 are selected and dropped at 10, the removal brings the target to 7.
    QTextCursor selection = m_editor.textCursor();
    QTextCursor target = m_editor.cursorForPosition(point);
    if (isOwn) {
        DebugOutput::write("TextEditor::dropEvent - moving selection.\n");
        const EditBlock step(m_editor.document());
        selection.removeSelectedText();
        target.insertText(text);
    } else if (target.position() >= selection.selectionStart() &&
               target.position() <= selection.selectionEnd()) {
        DebugOutput::write("TextEditor::dropEvent - inserting selection.\n");
        // Inserting through a cursor with a selection replaces that selection.
        target = selection;
        target.insertText(text);
    } else {
        return false;
    }
    m_editor.setTextCursor(target);
    return true;
}

void DropInput::_moveBox(const QString& text, QPoint point)
{
    QTextCursor target = m_editor.cursorForPosition(point);
    const int height = m_box.rect().height();
    const int undoSteps = m_editor.document()->availableUndoSteps();
    m_box.removeSelectedText();

    // The removal has to be laid out before the new box can be placed, so its step of Undo is reopened.
    const QRect caret = m_editor.cursorRect(target);
    // If the removal added no step, joining would tie the new box to an older edit.
    if (m_editor.document()->availableUndoSteps() == undoSteps)
        target.beginEditBlock();
    else
        target.joinPreviousEditBlock();
    // With a box 60 high and a caret 20 high, the bottom point lies 40 below the top one, in the
    // third such row.
    _writeBox(text, caret.center(), caret.center() + QPoint(0, height - caret.height()));
    target.endEditBlock();
}

void DropInput::_writeBox(const QString& text, QPoint top, QPoint bottom)
{
    m_box.clear();
    m_box.start(top);
    m_box.finish(bottom);
    m_box.fromString(text);
    m_box.clear();
}

#pragma once

#include "text/editor/RemoveLineBuffer.h"

class BoxSelection;
class QTextCharFormat;
class QTextCursor;
class QTextEdit;

/// The commands that select and edit an editor's text. They work on the box when there is one, else on the
/// ordinary selection, and never change a read-only editor.
class EditingCommands
{
public:
    EditingCommands(QTextEdit& editor, BoxSelection& box) : m_editor(editor), m_box(box) {}

    void selectWord();
    void selectLine();
    void selectLine(int index);

    void cut();
    void copy();
    void paste();
    void clear();
    void upperCase();
    void lowerCase();
    void mergeCharFormat(const QTextCharFormat& format);

    void removeLine();

    /// Ends a run of removeLine(), and puts all its lines on the clipboard.
    void endLineRemoval() { m_removedLines.clear(); }

private:
    void _cut(const QTextCursor& range);

    QTextEdit& m_editor;
    BoxSelection& m_box;
    RemoveLineBuffer m_removedLines;
};

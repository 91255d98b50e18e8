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

    /// Cuts the cursor's line. The lines of one run, which endLineRemoval() ends, gather on the clipboard.
    void removeLine();
    void endLineRemoval() { m_removedLines.clear(); }

private:
    QTextEdit& m_editor;
    BoxSelection& m_box;
    RemoveLineBuffer m_removedLines;
};

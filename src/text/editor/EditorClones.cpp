/*
 * Links an editor to its document through Base::Key, so that the editors of one document find each
 * other in that document's associations. The editor's cursor signals run through followers() to
 * giveCursor(). join() and leave() change the document and see to it that its parent is an editor
 * still showing it.
 */
#include "text/editor/EditorClones.h"

#include "text/TextEditor.h"
#include "text/editor/CustomTextDocument.h"
#include "text/editor/ScrollPositionKeeper.h"

namespace {

void giveCursor(TextEditor& editor, const QTextCursor& cursor)
{
    const QTextCursor current = editor.textCursor();
    if (current.position() == cursor.position() && current.anchor() == cursor.anchor())
        return;
    // The clone takes over the selection but stays where it was scrolled to.
    const ScrollPositionKeeper keeper(editor);
    editor.setTextCursor(cursor);
}

} // namespace

EditorClones::EditorClones(TextEditor& editor) : m_editor(editor)
{
    auto* document = new CustomTextDocument(&editor);
    document->setDefaultFont(editor.font());
    _show(document);
    connect(&editor, &QTextEdit::selectionChanged, this, &EditorClones::_synchronizeSelection);
    connect(&editor, &QTextEdit::cursorPositionChanged, this, &EditorClones::_synchronizeSelection);
}

QList<TextEditor*> EditorClones::followers() const
{
    if (!m_synchronized)
        return {};
    QList<TextEditor*> clones = _clones();
    clones.removeIf([](const TextEditor* clone) { return !clone->isSynchronized(); });
    return clones;
}

void EditorClones::join(TextEditor& other)
{
    auto* shared = dynamic_cast<CustomTextDocument*>(other.document());
    if (!shared || &other == &m_editor)
        return;

    if (shared != m_document) {
        leave();
        // If leave() found an heir, the document has a new parent and must live on. Otherwise it
        // is deleted at the end of this block, after _show() has replaced it in the editor.
        const std::unique_ptr<QTextDocument> abandoned(m_document->parent() == &m_editor ? m_document
                                                                                         : nullptr);
        _show(shared);
    }
    m_editor.setTextCursor(other.textCursor());
    // This has to follow setTextCursor(), which scrolls by itself.
    setScrollPosition(m_editor, scrollPosition(other));
    other.setSynchronized(true);
    m_synchronized = true;
}

void EditorClones::leave()
{
    const QList<TextEditor*> clones = _clones();
    m_synchronized = false;
    Base::Key::dissociate(m_editor, *m_document);
    if (clones.isEmpty())
        return;

    TextEditor* heir = clones.first();
    m_document->setParent(heir);
    giveCursor(*heir, m_editor.textCursor());
    // A single remaining editor has no one left to follow.
    if (clones.size() == 1)
        heir->setSynchronized(false);
}

QList<TextEditor*> EditorClones::_clones() const
{
    QList<TextEditor*> editors = m_document->associates<TextEditor>();
    editors.removeOne(&m_editor);
    return editors;
}

void EditorClones::_show(CustomTextDocument* document)
{
    m_document = document;
    Base::Key::associate(m_editor, *document);
    m_editor.setDocument(document);
}

void EditorClones::_synchronizeSelection()
{
    for (TextEditor* clone : followers())
        giveCursor(*clone, m_editor.textCursor());
}

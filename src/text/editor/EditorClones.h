#pragma once

#include <QList>
#include <QObject>

class CustomTextDocument;
class TextEditor;

/// An editor's hold on its document, and its link to the clones: the other editors of that document.
///
/// The document is the child of one of its editors, and is handed on when that one leaves, so it lives for
/// as long as any editor shows it. Passing on a state that a clone has already does nothing, which is what
/// keeps changes from going round.
class EditorClones : public QObject
{
public:
    /// Gives @p editor a document of its own.
    explicit EditorClones(TextEditor& editor);

    [[nodiscard]] bool isSynchronized() const { return m_synchronized; }
    void setSynchronized(bool synchronized) { m_synchronized = synchronized; }

    /// The clones that take this editor's changes: none unless both sides are synchronized.
    [[nodiscard]] QList<TextEditor*> followers() const;

    /// Shows the document of @p other, with its cursor and at its place.
    void join(TextEditor& other);

    /// Leaves the document, and the selection, to the clones if there are any.
    void leave();

private:
    [[nodiscard]] QList<TextEditor*> _clones() const;
    void _show(CustomTextDocument* document);
    void _synchronizeSelection();

    TextEditor& m_editor;
    CustomTextDocument* m_document = nullptr;
    bool m_synchronized = false;
};

#pragma once

#include <QTextCursor>

/// Returns a cursor in @p document that selects from @p anchor to @p position.
[[nodiscard]] inline QTextCursor selecting(QTextDocument* document, int anchor, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    return cursor;
}

/// Returns @p cursor without the white space that its selection ends with.
[[nodiscard]] inline QTextCursor withoutTrailingSpace(const QTextCursor& cursor)
{
    const QString text = cursor.selectedText();
    int length = static_cast<int>(text.size());
    while (length > 0 && text[length - 1].isSpace())
        --length;
    return selecting(cursor.document(), cursor.selectionStart(), cursor.selectionStart() + length);
}

/// Makes all edits of a document within a scope one step of Undo.
class EditBlock
{
public:
    explicit EditBlock(QTextDocument* document) : m_cursor(document) { m_cursor.beginEditBlock(); }
    ~EditBlock() { m_cursor.endEditBlock(); }
    Q_DISABLE_COPY_MOVE(EditBlock)

private:
    QTextCursor m_cursor;
};

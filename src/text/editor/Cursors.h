#pragma once

#include <QTextCursor>

/// A stretch of a document, by its positions. Keep these rather than cursors where there are many: the
/// document moves every cursor at each edit, and the table in which it keeps them never shrinks.
struct TextSpan
{
    int start = 0;
    int end = 0;
};

/// Returns a cursor in @p document that selects from @p anchor to @p position.
[[nodiscard]] inline QTextCursor selecting(QTextDocument* document, int anchor, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    return cursor;
}

/// Makes @p cursor select @p span, so that one cursor can visit many spans.
inline void select(QTextCursor& cursor, TextSpan span)
{
    cursor.setPosition(span.start);
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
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

#pragma once

#include "foundation/Counter.h"

#include <QTextCursor>
#include <QTimer>

class QTextEdit;

/// Paints the backgrounds of an editor's paragraphs, their own colours, and the highlight of the line in
/// which the cursor has come to rest.
class BlockHighlight : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit BlockHighlight(QTextEdit& editor);

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Removes the highlight until the cursor moves again.
    void clear();

    /// Where the highlighted line is in the document; null when there is none.
    [[nodiscard]] QRectF currentLineRect() const;

    /// Gives @p block a background, or none for an invalid colour.
    void setBackground(QTextBlock block, const QColor& color);

    /// Paints what shows in @p area of the viewport. @p painter is in the coordinates of the document.
    void paint(QPainter& painter, const QRect& area) const;

signals:
    /// The highlight has moved, come or gone.
    void changed();

private:
    void _highlight();
    [[nodiscard]] bool _isCurrent(const QTextCursor& cursor) const;
    void _setCurrent(const QTextCursor& cursor);

    QTextEdit& m_editor;
    bool m_enabled = false;
    QTimer m_restTimer;

    /// At the start of the highlighted line. Unlike a block, a cursor survives every edit.
    QTextCursor m_current;
};

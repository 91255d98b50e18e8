#pragma once

#include <QList>
#include <QTextBlock>
#include <QTextLayout>

/// A laid-out document seen as rows and columns, for a font of fixed pitch. All coordinates are the
/// document's. Rows are the lines on screen and keep their real geometry, so nothing drifts far from the
/// origin.
class CharacterGrid
{
public:
    /// One line on screen. It is valid until the document changes.
    struct Row
    {
        QTextBlock block;
        QTextLine line;
        QPointF origin; ///< Of the paragraph.

        [[nodiscard]] QRectF rect() const { return line.rect().translated(origin); }

        /// The document position nearest to @p x.
        [[nodiscard]] int positionAt(qreal x) const;
    };

    explicit CharacterGrid(const QTextDocument& document);

    /// The column whose left edge is nearest to @p x.
    [[nodiscard]] int columnAt(qreal x) const;
    [[nodiscard]] int columnOf(int position) const;
    [[nodiscard]] qreal leftOf(int column) const { return m_left + column * m_columnWidth; }

    /// The row at @p y; outside the text, the first or the last.
    [[nodiscard]] Row rowAt(qreal y) const;

    /// The rows from the one at @p top to the one at @p bottom.
    [[nodiscard]] QList<Row> rows(qreal top, qreal bottom) const;

private:
    [[nodiscard]] Row _row(const QTextBlock& block, int lineNumber) const;

    const QTextDocument& m_document;
    qreal m_left;
    qreal m_columnWidth;
};

#pragma once

#include "foundation/Counter.h"

#include <QHashFunctions>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;
class TextWrapper;

/// One cell of an IconView: an icon with a text wrapped and centred below it. It keeps only what its size
/// depends on; the icon is fetched when the cell is painted.
class IconViewItem : private Counter
{
public:
    static constexpr int margin = 5;
    static constexpr int spacing = 5;
    static constexpr int maxTextWidth = 100;

    IconViewItem() : Counter("IconView::Item") {}

    /// Measures the cell anew if either has changed, and returns whether its size has. A cell without an icon
    /// has an empty @p iconSize.
    bool setContents(const QString& text, QSize iconSize, const TextWrapper& wrapper);

    /// Where the cell is, in the coordinates of the view's contents.
    [[nodiscard]] const QRect& rect() const { return m_rect; }
    void setPosition(QPoint position) { m_rect.moveTopLeft(position); }

    /// Paints the cell at its position, with the icon, text, state, colours and font of @p option. The text
    /// is the one that the cell was measured for.
    void paint(QPainter& painter, QStyleOptionViewItem option, const TextWrapper& wrapper) const;

private:
    [[nodiscard]] int _lineWidth() const { return qMax(maxTextWidth, m_iconSize.width()); }
    [[nodiscard]] int _textOffset() const;

    // Only what tells a new text from the last: the model holds the text, and for 10,000 cells a copy of
    // each would cost half a MiB.
    qsizetype m_textLength = 0;
    size_t m_textKey = qHash(QStringView());
    QSize m_iconSize{0, 0};
    QRect m_rect{0, 0, 2 * margin, 2 * margin};
};

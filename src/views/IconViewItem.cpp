/*
 * Measures a cell from its text and icon size, and later paints it into the rectangle found that
 * way. setContents() and paint() must wrap at the same _lineWidth() and share _textOffset(), or
 * the text would not fit the measured cell.
 */
#include "views/IconViewItem.h"

#include "views/TextWrapper.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

bool IconViewItem::setContents(const QString& text, QSize iconSize, const TextWrapper& wrapper)
{
    if (iconSize.isEmpty())
        iconSize = {0, 0};
    const size_t textKey = qHash(QStringView(text));
    // A new cell already has the key of an empty text and a matching rectangle, so empty contents
    // change nothing.
    if (text.size() == m_textLength && textKey == m_textKey && iconSize == m_iconSize)
        return false;
    m_textLength = text.size();
    m_textKey = textKey;
    // This has to be stored before measuring, since _lineWidth() and _textOffset() read it.
    m_iconSize = iconSize;

    const QSize textSize = wrapper.size(text, _lineWidth());
    const QSize oldSize = m_rect.size();
    // An icon of 48 by 48 over a text of 80 by 30 gives a width of 10 + 80 = 90 and a height of 10
    // + 48 + 5 + 30 = 93.
    m_rect.setWidth(2 * margin + std::max(iconSize.width(), textSize.width()));
    m_rect.setHeight(2 * margin + (text.isEmpty() ? iconSize.height() : _textOffset() + textSize.height()));
    return m_rect.size() != oldSize;
}

void IconViewItem::paint(QPainter& painter, QStyleOptionViewItem option, const TextWrapper& wrapper) const
{
    option.rect = m_rect;
    option.widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, option.widget);

    const int top = m_rect.top() + margin;
    option.icon.paint(&painter,
                      {{m_rect.left() + (m_rect.width() - m_iconSize.width()) / 2, top}, m_iconSize});

    painter.setFont(option.font);
    painter.setPen(option.palette.color(
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive,
        option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));

    QRect line(m_rect.left(), top + _textOffset(), m_rect.width(), wrapper.lineHeight());
    for (const QString& text : wrapper.lines(option.text, _lineWidth())) {
        painter.drawText(line, Qt::AlignHCenter | Qt::TextSingleLine, text);
        line.translate(0, line.height());
    }
}

int IconViewItem::_textOffset() const
{
    return m_iconSize.isEmpty() ? 0 : m_iconSize.height() + spacing;
}

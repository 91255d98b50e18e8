/*
 * Gives the buttons of the bar their size policy, an arrow drawn by the style and a bold font.
 */
#include "navigation/path/PathEditorButton.h"

#include <QStyleOption>

PathEditorButton::PathEditorButton(QWidget* parent) : ItemButton(parent)
{
    // Maximum makes the size hint the upper limit of the width, so spare room goes elsewhere.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void PathEditorButton::_paintArrow(QPainter& painter, const QRect& rect) const
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect;
    const auto arrow = isRightToLeft() ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight;
    style()->drawPrimitive(arrow, &option, &painter, this);
}

QFont PathEditorButton::_boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

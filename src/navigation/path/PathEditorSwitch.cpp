/*
 * Fills the end of the bar with a button that stays blank until the pointer is over it, then shows
 * an upright line at the leading edge.
 */
#include "navigation/path/PathEditorSwitch.h"

#include <QPainter>

PathEditorSwitch::PathEditorSwitch(QWidget* parent) : PathEditorButton(parent), Counter("PathEditorSwitch")
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::IBeamCursor);
}

void PathEditorSwitch::_paint(QPainter& painter) const
{
    if (!isMouseOver() || !isEnabled())
        return;

    constexpr int cursorWidth = 2;
    const int inset = padding.height() / 2;
    // The pen is centred on x, so at 0 half of the line would be cut off.
    const int x = isRightToLeft() ? width() - 1 : 1;
    painter.setPen(QPen(palette().color(foregroundRole()), cursorWidth));
    painter.drawLine(x, inset, x, rect().bottom() - inset);
}

/*
 * Draws an arrow on a square as high as the bold font, plus padding.
 */
#include "navigation/path/PathEditorMenuButton.h"

PathEditorMenuButton::PathEditorMenuButton(QWidget* parent)
    : PathEditorButton(parent), Counter("PathEditorMenuButton")
{
    updateMinimumSize();
}

void PathEditorMenuButton::updateMinimumSize()
{
    // The last path button measures with the bold font too, so their heights agree.
    const int edge = QFontMetrics(_boldFont()).height();
    setMinimumSize(QSize(edge, edge) + padding);
}

void PathEditorMenuButton::_paint(QPainter& painter) const
{
    _paintBackground(painter);
    _paintArrow(painter, rect());
}

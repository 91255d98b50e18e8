#include "framework/StatusBarLabel.h"

StatusBarLabel::StatusBarLabel(QWidget* parent) : AnimatedLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void StatusBarLabel::setText(const QString& text, bool update)
{
    if (update)
        setTextAndUpdate(text);
    else
        AnimatedLabel::setText(text);
}

void StatusBarLabel::setTextAndUpdate(const QString& text)
{
    AnimatedLabel::setText(text);
    repaint();
}

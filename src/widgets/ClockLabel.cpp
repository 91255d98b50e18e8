/*
 * Feeds the label from a ClockTimer that it owns. The first text is set directly, since the timer
 * first reports at the next full minute.
 */
#include "widgets/ClockLabel.h"

#include "foundation/DebugOutput.h"
#include "widgets/ClockTimer.h"
#include "widgets/TransitionWidget.h"

ClockLabel::ClockLabel(QWidget* parent) : AnimatedLabel(parent)
{
    DebugOutput::write("ClockLabel::ClockLabel.\n");
    transitionWidget().setFlag(TransitionWidget::FROM_WINDOW, true);
    connect(new ClockTimer(this), &ClockTimer::timeChanged, this, &AnimatedLabel::setText);
    setText(ClockTimer::currentTime());
}

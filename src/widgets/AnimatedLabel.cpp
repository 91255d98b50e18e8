/*
 * Passes each change of the text to the transition widget as a function, to be made within a fade.
 */
#include "widgets/AnimatedLabel.h"

#include "foundation/DebugOutput.h"
#include "widgets/TransitionWidget.h"

AnimatedLabel::AnimatedLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags),
      Counter("AnimatedLabel"),
      m_transition(new TransitionWidget(this, TransitionWidget::SHOW))
{
    DebugOutput::write("AnimatedLabel::AnimatedLabel.\n");
}

AnimatedLabel::~AnimatedLabel()
{
    DebugOutput::write("AnimatedLabel::~AnimatedLabel.\n");
}

void AnimatedLabel::setText(const QString& text)
{
    // The function holds a reference to the text, so it must not be called after this method
    // returns.
    m_transition->fade([&] { QLabel::setText(text); });
}

void AnimatedLabel::clear()
{
    m_transition->fade([this] { QLabel::clear(); });
}

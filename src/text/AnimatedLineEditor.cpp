/*
 * Replaces or clears the text inside a cross-fade, while the line editor below does the actual
 * change. A separate time line repaints the editor at its frames for subclasses, and its duration
 * comes from the configuration.
 */
#include "text/AnimatedLineEditor.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
#include "widgets/Animation.h"
#include "widgets/TransitionWidget.h"

AnimatedLineEditor::AnimatedLineEditor(QWidget* parent)
    : LineEditor(parent), m_transition(new TransitionWidget(this, TransitionWidget::SHOW))
{
    DebugOutput::write("AnimatedLineEditor::AnimatedLineEditor.\n");
    connect(&m_timeLine, &QTimeLine::frameChanged, this, qOverload<>(&QWidget::update));
    Singleton::followConfiguration(this, &AnimatedLineEditor::_updateConfiguration);
}

AnimatedLineEditor::~AnimatedLineEditor()
{
    DebugOutput::write("AnimatedLineEditor::~AnimatedLineEditor.\n");
}

void AnimatedLineEditor::setText(const QString& text)
{
    // The text is captured by reference, so this relies on fade() calling the function before it
    // returns.
    m_transition->fade([&] { LineEditor::setText(text); });
}

void AnimatedLineEditor::clear()
{
    // While the time line runs, the text is cleared directly, without starting a cross-fade on
    // top.
    if (m_timeLine.state() == QTimeLine::Running)
        LineEditor::clear();
    else
        m_transition->fade([this] { LineEditor::clear(); });
}

void AnimatedLineEditor::_updateConfiguration()
{
    Animation::configure(m_timeLine, "SMOOTH_TRANSITION_DURATION");
}

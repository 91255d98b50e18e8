/*
 * Turns pages within a fade; setCurrentIndex() goes through setCurrentWidget(), so both follow the
 * same path. The methods of the base class are not virtual, so a call through a QStackedWidget
 * pointer turns the page without a fade.
 */
#include "widgets/AnimatedStackedWidget.h"

#include "foundation/DebugOutput.h"
#include "widgets/TransitionWidget.h"

AnimatedStackedWidget::AnimatedStackedWidget(QWidget* parent)
    : QStackedWidget(parent), Counter("AnimatedStackedWidget"), m_transition(new TransitionWidget(this))
{
    DebugOutput::write("AnimatedStackedWidget::AnimatedStackedWidget.\n");
}

AnimatedStackedWidget::~AnimatedStackedWidget()
{
    DebugOutput::write("AnimatedStackedWidget::~AnimatedStackedWidget.\n");
}

void AnimatedStackedWidget::setCurrentIndex(int index)
{
    DebugOutput::write("AnimatedStackedWidget::setCurrentIndex.\n");
    // An index out of range gives a null page, which setCurrentWidget() ignores.
    setCurrentWidget(widget(index));
}

void AnimatedStackedWidget::setCurrentWidget(QWidget* page)
{
    if (page && page != currentWidget())
        m_transition->fade([&] { QStackedWidget::setCurrentWidget(page); });
}

/*
 * Fades between tab pages by listening to the tab bar twice, around the slot of QTabWidget that
 * turns the page. _updateCurrentWidget() runs first and hands the old page to the transition;
 * _startAnimation() runs once the new page is shown. The order of the calls in the constructor is
 * what keeps this sequence.
 */
#include "widgets/AnimatedTabWidget.h"

#include "foundation/DebugOutput.h"
#include "widgets/TransitionWidget.h"

#include <QTabBar>

namespace {

class AnimatedTabBar : public QTabBar, public Counter
{
public:
    explicit AnimatedTabBar(QWidget* parent) : QTabBar(parent), Counter("AnimatedTabBar") {}
};

} // namespace

AnimatedTabWidget::AnimatedTabWidget(QWidget* parent)
    : QTabWidget(parent),
      Counter("AnimatedTabWidget"),
      m_transition(new TransitionWidget(this, TransitionWidget::FROM_WINDOW))
{
    DebugOutput::write("AnimatedTabWidget::AnimatedTabWidget.\n");

    // Slots run in the order of their connection, and setTabBar() connects the one that turns the page.
    auto* bar = new AnimatedTabBar(this);
    connect(bar, &QTabBar::currentChanged, this, &AnimatedTabWidget::_updateCurrentWidget);
    setTabBar(bar);
    connect(bar, &QTabBar::currentChanged, this, &AnimatedTabWidget::_startAnimation);
}

AnimatedTabWidget::~AnimatedTabWidget()
{
    DebugOutput::write("AnimatedTabWidget::~AnimatedTabWidget.\n");
    // The pages go after this destructor, and the bar reports each loss.
    disconnect(tabBar(), &QTabBar::currentChanged, this, &AnimatedTabWidget::_updateCurrentWidget);
    // Qt itself would cut these connections only in the destructor of QObject, when m_transition
    // and the rest of this class are already gone.
    disconnect(tabBar(), &QTabBar::currentChanged, this, &AnimatedTabWidget::_startAnimation);
}

void AnimatedTabWidget::_updateCurrentWidget(int nextIndex)
{
    DebugOutput::write("AnimatedTabWidget::_updateCurrentWidget.\n");
    // The page has not been turned yet, so currentWidget() is still the old one, while nextIndex
    // already names the new one.
    if (m_transition->canFade() && currentWidget() && currentWidget() != widget(nextIndex))
        m_transition->initialize(currentWidget());
}

void AnimatedTabWidget::_startAnimation()
{
    DebugOutput::write("AnimatedTabWidget::_startAnimation.\n");
    // This is reached even if no old page was handed over before.
    m_transition->start();
}

#pragma once

#include "foundation/Counter.h"

#include <QTabWidget>

class TransitionWidget;

/// A tab widget that cross-fades from one page to the next, whether mouse, keys or code turn it.
class AnimatedTabWidget : public QTabWidget, public Counter
{
    Q_OBJECT

public:
    explicit AnimatedTabWidget(QWidget* parent = nullptr);
    ~AnimatedTabWidget() override;

    using QTabWidget::count;

    [[nodiscard]] TransitionWidget& transitionWidget() const { return *m_transition; }

private:
    void _updateCurrentWidget(int nextIndex);
    void _startAnimation();

    TransitionWidget* m_transition;
};

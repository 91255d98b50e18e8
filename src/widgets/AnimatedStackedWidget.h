#pragma once

#include "foundation/Counter.h"

#include <QStackedWidget>

class TransitionWidget;

/// A stack of pages that cross-fades from one to the next.
class AnimatedStackedWidget : public QStackedWidget, public Counter
{
    Q_OBJECT

public:
    explicit AnimatedStackedWidget(QWidget* parent = nullptr);
    ~AnimatedStackedWidget() override;

    using QStackedWidget::count;

    [[nodiscard]] TransitionWidget& transitionWidget() const { return *m_transition; }

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

private:
    TransitionWidget* m_transition;
};

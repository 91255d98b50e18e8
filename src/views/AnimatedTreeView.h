#pragma once

#include "views/TreeView.h"

class TransitionWidget;

/// A TreeView that scrolls smoothly, and can fade from its old contents to new ones.
class AnimatedTreeView : public TreeView
{
    Q_OBJECT

public:
    explicit AnimatedTreeView(QWidget* parent = nullptr);

    [[nodiscard]] TransitionWidget* transitionWidget() const { return m_transitionWidget; }

    /// Covers the view with a picture of itself. Call it before the contents change, and startAnimation()
    /// after. Both do nothing and return false when transitions are off or the view is hidden.
    bool initializeAnimation();
    bool startAnimation();

private:
    TransitionWidget* m_transitionWidget;
};

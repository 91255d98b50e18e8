/*
 * Sets a tree view up to scroll by pixels, and passes the two steps of a fade on to a
 * TransitionWidget.
 */
#include "views/AnimatedTreeView.h"

#include "foundation/DebugOutput.h"
#include "widgets/ScrollObject.h"
#include "widgets/TransitionWidget.h"

AnimatedTreeView::AnimatedTreeView(QWidget* parent)
    : TreeView(parent), m_transitionWidget(new TransitionWidget(this, TransitionWidget::SHOW))
{
    DebugOutput::write("AnimatedTreeView::AnimatedTreeView.\n");
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    (new ScrollObject(this))->setPageKeysMoveCurrent(true);
}

bool AnimatedTreeView::initializeAnimation()
{
    if (!m_transitionWidget->canFade())
        return false;
    m_transitionWidget->initialize();
    return true;
}

bool AnimatedTreeView::startAnimation()
{
    // The answer may have changed since initializeAnimation(), so it is asked for again and the
    // two results can differ.
    if (!m_transitionWidget->canFade())
        return false;
    m_transitionWidget->start();
    return true;
}

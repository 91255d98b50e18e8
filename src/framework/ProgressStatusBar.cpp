#include "framework/ProgressStatusBar.h"

#include "foundation/DebugOutput.h"
#include "widgets/AnimatedStackedWidget.h"

#include <QProgressBar>

ProgressStatusBar::ProgressStatusBar(QMainWindow* parent)
    : BaseStatusBar(parent), m_stack(new AnimatedStackedWidget(this)), m_label(new StatusBarLabel)
{
    DebugOutput::write("ProgressStatusBar::ProgressStatusBar.\n");
    addPermanentWidget(m_stack, 1);
    m_stack->addWidget(m_label);
    setProgressBar(new QProgressBar);
}

void ProgressStatusBar::setProgressBar(QProgressBar* progressBar)
{
    if (m_progressBar) {
        m_stack->removeWidget(m_progressBar);
        m_progressBar->deleteLater();
    }

    m_progressBar = progressBar;
    if (progressBar)
        m_stack->addWidget(progressBar);
}

StatusBarLabel& ProgressStatusBar::label(int index) const
{
    return index == 0 ? *m_label : BaseStatusBar::label(index);
}

void ProgressStatusBar::showProgressBar()
{
    if (m_progressBar)
        m_stack->setCurrentWidget(m_progressBar);
}

void ProgressStatusBar::showLabel()
{
    m_stack->setCurrentWidget(m_label);
}

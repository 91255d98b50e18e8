/*
 * Lets a custom text stand in for the percentage until it is emptied or the bar is reset.
 */
#include "widgets/BaseProgressBar.h"

QString BaseProgressBar::text() const
{
    return m_text.isEmpty() ? QProgressBar::text() : m_text;
}

void BaseProgressBar::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void BaseProgressBar::reset()
{
    m_text.clear();
    QProgressBar::reset();
}

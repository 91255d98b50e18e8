#include "options/widgets/OptionWidget.h"

#include <algorithm>

void OptionWidget::read(const Options& options)
{
    _read(options);
    m_connected = true;
}

void OptionWidget::onModified(const QObject* context, const std::function<void()>& slot) const
{
    if (hasBuddy() && context)
        m_connectModified(context, slot);
}

int OptionWidget::_number(const Options& options) const
{
    // The file may hold anything, and rounding what no int can hold is undefined.
    constexpr double limit = 1e9;
    const auto value = options.get<double>(m_optionName);
    return qIsNaN(value) ? 0 : qRound(std::clamp(value, -limit, limit));
}

void OptionWidget::_announce() const
{
    if (m_connected && hasBuddy())
        m_emitModified();
}

/*
 * Stores the checked state as a boolean. Where Qt unchecks one button because another was checked,
 * both emit toggled(), so both can announce.
 */
#include "options/widgets/OptionRadioButton.h"

OptionRadioButton::OptionRadioButton(const QString& text, QWidget* parent, const QString& optionName)
    : QRadioButton(text, parent), OptionWidget(optionName, this)
{
    _announceOn(this, &QRadioButton::toggled);
}

void OptionRadioButton::write(Options& options) const
{
    options.set(optionName(), isChecked());
}

void OptionRadioButton::_read(const Options& options)
{
    setChecked(options.get<bool>(optionName()));
}

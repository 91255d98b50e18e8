/*
 * Stores a check box as a boolean, inverted both ways when negative: checked then writes true !=
 * true, so false, which reads back as checked.
 */
#include "options/widgets/OptionCheckBox.h"

OptionCheckBox::OptionCheckBox(const QString& text, QWidget* parent, const QString& optionName)
    : QCheckBox(text, parent), OptionWidget(optionName, this)
{
    _announceOn(this, &QCheckBox::toggled);
}

void OptionCheckBox::write(Options& options) const
{
    options.set(optionName(), isChecked() != m_negative);
}

void OptionCheckBox::_read(const Options& options)
{
    setChecked(options.get<bool>(optionName()) != m_negative);
}

/*
 * Writes the slider's position as an integer and reads it through _number(), so a stored 2.6 is
 * shown as 3.
 */
#include "options/widgets/OptionSlider.h"

OptionSlider::OptionSlider(QWidget* parent, const QString& optionName)
    : CustomSlider(parent), OptionWidget(optionName, this)
{
    _announceOn(this, &CustomSlider::valueChanged);
}

void OptionSlider::write(Options& options) const
{
    options.set(optionName(), slider()->value());
}

void OptionSlider::_read(const Options& options)
{
    setValue(_number(options));
}

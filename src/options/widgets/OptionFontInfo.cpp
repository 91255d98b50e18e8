/*
 * Carries the style flags to and from the option as an integer. FontInfo already emits modified(),
 * so nothing is connected here.
 */
#include "options/widgets/OptionFontInfo.h"

OptionFontInfo::OptionFontInfo(QWidget* parent, const QString& optionName)
    : FontInfo(parent), OptionWidget(optionName, this)
{}

void OptionFontInfo::write(Options& options) const
{
    options.set(optionName(), format().toInt());
}

void OptionFontInfo::_read(const Options& options)
{
    setFormat(Format::TextFormatFlags::fromInt(options.get<uint>(optionName())));
}

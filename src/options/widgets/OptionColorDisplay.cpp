#include "options/widgets/OptionColorDisplay.h"

#include "widgets/Color.h"

OptionColorDisplay::OptionColorDisplay(QWidget* parent, const QString& optionName)
    : ColorDisplay(parent), OptionWidget(optionName, this)
{
    _announceOn(editor(), &QLineEdit::textChanged);
}

void OptionColorDisplay::write(Options& options) const
{
    // A colour has several spellings, and another spelling must not pass for a change.
    if (!options.contains(optionName()) || options.get<QColor>(optionName()) != color())
        options.set(optionName(), color());
}

void OptionColorDisplay::_read(const Options& options)
{
    setColor(options.get<QColor>(optionName()));
}

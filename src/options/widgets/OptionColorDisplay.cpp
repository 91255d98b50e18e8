#include "options/widgets/OptionColorDisplay.h"

#include "widgets/Color.h"

OptionColorDisplay::OptionColorDisplay(QWidget* parent, const QString& optionName)
    : ColorDisplay(parent), OptionWidget(optionName, this)
{
    _announceOn(editor(), &QLineEdit::textChanged);
}

void OptionColorDisplay::write(Options& options) const
{
    const QColor shown = color();
    if (!shown.isValid())
        return;

    // The editor respells a colour and leaves out its opacity, which must not pass for a change.
    if (!options.contains(optionName()) || options.get<QColor>(optionName()).rgb() != shown.rgb())
        options.set(optionName(), shown);
}

void OptionColorDisplay::_read(const Options& options)
{
    setColor(options.get<QColor>(optionName()));
}

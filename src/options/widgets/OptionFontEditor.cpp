#include "options/widgets/OptionFontEditor.h"

OptionFontEditor::OptionFontEditor(QWidget* parent, const QString& optionName)
    : FontEditor(parent), OptionWidget(optionName, this)
{
    _announceOn(this, &FontEditor::fontChanged);
}

void OptionFontEditor::write(Options& options) const
{
    // "Sans" reads back as a much longer text, which must not pass for a change.
    const QString shown = font().toString();
    if (!options.contains(optionName()) || fontFromText(options.text(optionName())).toString() != shown)
        options.setRaw(optionName(), shown);
}

void OptionFontEditor::_read(const Options& options)
{
    const QFont before = font();
    setFont(options.text(optionName()));
    if (font() != before)
        _announce();
}

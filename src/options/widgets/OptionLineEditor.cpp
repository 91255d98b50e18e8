/*
 * Stores the text raw and shows it through the fading setText(). Changes of the text are announced
 * after the first read.
 */
#include "options/widgets/OptionLineEditor.h"

OptionLineEditor::OptionLineEditor(QWidget* parent, const QString& optionName)
    : AnimatedLineEditor(parent), OptionWidget(optionName, this)
{
    _announceOn(this, &QLineEdit::textChanged);
}

void OptionLineEditor::write(Options& options) const
{
    options.setRaw(optionName(), text());
}

void OptionLineEditor::_read(const Options& options)
{
    setText(options.text(optionName()));
}

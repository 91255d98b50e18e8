/*
 * Ties a browsed line editor to an option: the inner editor's text is stored raw, shown again
 * through setFile(), and watched for changes.
 */
#include "options/widgets/OptionBrowsedLineEditor.h"

OptionBrowsedLineEditor::OptionBrowsedLineEditor(QWidget* parent, const QString& optionName)
    : BrowsedLineEditor(parent), OptionWidget(optionName, this)
{
    _announceOn(editor(), &QLineEdit::textChanged);
}

void OptionBrowsedLineEditor::write(Options& options) const
{
    options.setRaw(optionName(), editor()->text());
}

void OptionBrowsedLineEditor::_read(const Options& options)
{
    setFile(options.text(optionName()));
}

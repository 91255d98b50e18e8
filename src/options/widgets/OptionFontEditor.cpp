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
    options.setRaw(optionName(), shown == m_fontAsRead ? m_textAsRead : shown);
}

void OptionFontEditor::_read(const Options& options)
{
    const QFont before = font();
    m_textAsRead = options.text(optionName());
    setFont(m_textAsRead);
    m_fontAsRead = font().toString();
    if (font() != before)
        _announce();
}

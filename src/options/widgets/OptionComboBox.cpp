/*
 * Keeps a choice in its option as raw text or as an index, with m_useValue deciding alike for
 * writing and reading.
 */
#include "options/widgets/OptionComboBox.h"

OptionComboBox::OptionComboBox(QWidget* parent, const QString& optionName)
    : CustomComboBox(parent), OptionWidget(optionName, this)
{
    _announceOn(this, &QComboBox::editTextChanged);
    _announceOn(this, &QComboBox::currentIndexChanged);
}

void OptionComboBox::write(Options& options) const
{
    if (m_useValue)
        options.setRaw(optionName(), currentText());
    else
        options.set(optionName(), currentIndex());
}

void OptionComboBox::_read(const Options& options)
{
    if (!m_useValue) {
        setCurrentIndex(options.get<int>(optionName()));
        return;
    }

    const QString value = options.text(optionName());
    // A text missing from the list is appended first; otherwise findText() would give -1 and
    // deselect everything.
    if (findText(value) < 0)
        addItem(value);
    setCurrentIndex(findText(value));
}

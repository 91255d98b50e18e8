/*
 * Wraps a spin box in a plain widget, so that a stretch can fill the rest of a wide cell, and
 * stores its value as an integer.
 */
#include "options/widgets/OptionSpinBox.h"

#include <QHBoxLayout>

OptionSpinBox::OptionSpinBox(QWidget* parent, const QString& optionName, bool stretch)
    : QWidget(parent), OptionWidget(optionName, this), m_spinBox(new QSpinBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_spinBox);
    if (stretch)
        layout->addStretch(1);

    // Focus given to the wrapper goes on to the box.
    setFocusProxy(m_spinBox);
    _announceOn(m_spinBox, &QSpinBox::valueChanged);
}

void OptionSpinBox::write(Options& options) const
{
    options.set(optionName(), value());
}

void OptionSpinBox::_read(const Options& options)
{
    m_spinBox->setValue(_number(options));
}

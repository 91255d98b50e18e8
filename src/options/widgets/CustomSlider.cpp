/*
 * Couples a slider with a spin box. The slider holds the value and the range: entries in the spin
 * box are passed to it, and its signals update the spin box and then the outside.
 */
#include "options/widgets/CustomSlider.h"

#include "foundation/DebugOutput.h"
#include "framework/InformationDialog.h"

#include <QHBoxLayout>
#include <QSpinBox>

CustomSlider::CustomSlider(QWidget* parent)
    : QWidget(parent),
      Counter("CustomSlider"),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_spinBox(new QSpinBox(this))
{
    DebugOutput::write("CustomSlider::CustomSlider.\n");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(5);
    layout->addWidget(m_slider);
    layout->addWidget(m_spinBox);

    // Neither widget signals a value that it has already, so the exchange ends by itself.
    connect(m_slider, &QSlider::rangeChanged, m_spinBox, &QSpinBox::setRange);
    connect(m_slider, &QSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    connect(m_spinBox, &QSpinBox::valueChanged, this, &CustomSlider::_updateSlider);
    // Connected after the spin box, so that both widgets agree when a receiver hears of the value.
    connect(m_slider, &QSlider::valueChanged, this, &CustomSlider::valueChanged);
}

void CustomSlider::setValue(int value)
{
    // The slider alone would clamp silently: with a range of 0 to 10, 12 would become 10. Here the
    // old value stays.
    if (value < m_slider->minimum() || value > m_slider->maximum())
        InformationDialog(this, tr("Invalid value")).exec();
    else
        m_slider->setValue(value);
}

void CustomSlider::_updateSlider(int value)
{
    DebugOutput::write("CustomSlider::_updateSlider.\n");
    m_slider->setValue(value);
}

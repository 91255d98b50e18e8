#pragma once

#include "foundation/Counter.h"

#include <QSlider>

class QSpinBox;

/// A slider and a spin box that always show the same value.
class CustomSlider : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit CustomSlider(QWidget* parent);

    /// The range that is set on the slider holds for the spin box too.
    [[nodiscard]] QSlider* slider() const { return m_slider; }

    /// A value out of range is refused with a message.
    void setValue(int value);

signals:
    void valueChanged(int value);

private:
    void _updateSlider(int value);

    QSlider* m_slider;
    QSpinBox* m_spinBox;
};

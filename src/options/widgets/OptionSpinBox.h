/*
 * Presents a wrapped spin box as an option widget and forwards the usual settings to the inner
 * box.
 */
#pragma once

#include "options/widgets/OptionWidget.h"

#include <QSpinBox>

/// Edits a whole number. With `stretch`, the box keeps its own width in a wide cell.
class OptionSpinBox : public QWidget, public OptionWidget
{
    Q_OBJECT

public:
    OptionSpinBox(QWidget* parent, const QString& optionName, bool stretch = true);

    void setSuffix(const QString& suffix) { m_spinBox->setSuffix(suffix); }
    void setSpecialValueText(const QString& text) { m_spinBox->setSpecialValueText(text); }
    // Set the range before read(), because QSpinBox clamps: with Qt's default maximum of 99, a
    // stored 150 would be shown, and later written, as 99.
    void setMinimum(int minimum) { m_spinBox->setMinimum(minimum); }
    void setMaximum(int maximum) { m_spinBox->setMaximum(maximum); }
    void setToolTip(const QString& text) { m_spinBox->setToolTip(text); }
    [[nodiscard]] int value() const { return m_spinBox->value(); }

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;

    QSpinBox* m_spinBox;
};

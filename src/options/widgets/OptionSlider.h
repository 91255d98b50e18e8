/*
 * Joins a slider to the option interface. CustomSlider stays the first base, since moc requires
 * the QObject side to lead.
 */
#pragma once

#include "options/widgets/CustomSlider.h"
#include "options/widgets/OptionWidget.h"

/// Edits a whole number with a slider.
class OptionSlider : public CustomSlider, public OptionWidget
{
    Q_OBJECT

public:
    OptionSlider(QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;
};

/*
 * Couples a colour display with the option interface. An invalid colour is not written, and an
 * equal RGB value leaves the option untouched.
 */
#pragma once

#include "options/widgets/OptionWidget.h"
#include "text/ColorDisplay.h"

/// Edits a colour.
class OptionColorDisplay : public ColorDisplay, public OptionWidget
{
    Q_OBJECT

public:
    OptionColorDisplay(QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _read(const Options& options) override;
};

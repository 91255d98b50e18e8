#pragma once

#include "options/widgets/FlagCheckBoxes.h"
#include "options/widgets/OptionWidget.h"

/// Chooses what the tool tip of a file tells: the option TOOLTIPS_MASK.
class BaseFileInfoConfigurationWidget : public FlagCheckBoxes, public OptionWidget
{
    Q_OBJECT

public:
    explicit BaseFileInfoConfigurationWidget(QWidget* parent);

    void write(Options& options) const override;

signals:
    void modified();

private:
    void _addCheckBox(uint flag, const QString& text);
    void _read(const Options& options) override;
    [[nodiscard]] uint _maskIn(const Options& options) const;
};

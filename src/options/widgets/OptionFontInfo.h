#pragma once

#include "options/widgets/FontInfo.h"
#include "options/widgets/OptionWidget.h"

/// Edits the style bits of a text format.
class OptionFontInfo : public FontInfo, public OptionWidget
{
    Q_OBJECT

public:
    OptionFontInfo(QWidget* parent, const QString& optionName);

    void write(Options& options) const override;

private:
    void _read(const Options& options) override;
};

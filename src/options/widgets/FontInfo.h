#pragma once

#include "foundation/Format.h"
#include "options/widgets/FlagCheckBoxes.h"

/// Chooses among bold, italic and the other styles of a text.
class FontInfo : public FlagCheckBoxes
{
    Q_OBJECT

public:
    explicit FontInfo(QWidget* parent);

    [[nodiscard]] Format::TextFormatFlags format() const;
    void setFormat(Format::TextFormatFlags format);

signals:
    void modified();
};

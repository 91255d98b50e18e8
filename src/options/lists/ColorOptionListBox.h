#pragma once

#include "options/lists/OptionListBox.h"

/// Edits an option whose values are colours.
class ColorOptionListBox : public OptionListBox
{
    Q_OBJECT

public:
    ColorOptionListBox(QWidget* parent, const QString& optionName);

private:
    [[nodiscard]] std::unique_ptr<EditDialog> _makeEditDialog() override;
};

/*
 * Replaces the plain model that the base constructor has installed, and has values entered through
 * the colour form of EditDialog.
 */
#include "options/lists/ColorOptionListBox.h"

#include "options/lists/ColorOptionModel.h"
#include "options/lists/EditDialog.h"

ColorOptionListBox::ColorOptionListBox(QWidget* parent, const QString& optionName)
    : OptionListBox(parent, optionName)
{
    _setModel(new ColorOptionModel(this));
}

std::unique_ptr<EditDialog> ColorOptionListBox::_makeEditDialog()
{
    return std::make_unique<EditDialog>(this);
}

/*
 * Maps five style check boxes onto the bits of Format::TextFormatFlags. Each box is registered
 * with its flag, the mask of the base class is converted to and from that type, and toggled() is
 * passed on as modified().
 */
#include "options/widgets/FontInfo.h"

#include "foundation/DebugOutput.h"

FontInfo::FontInfo(QWidget* parent) : FlagCheckBoxes(parent)
{
    DebugOutput::write("FontInfo::FontInfo.\n");

    _addCheckBox(Format::Bold, tr("Bold"));
    _addCheckBox(Format::Italic, tr("Italic"));
    _addCheckBox(Format::Underline, tr("Underline"));
    _addCheckBox(Format::Strike, tr("Strike"));
    _addCheckBox(Format::Overline, tr("Overline"));
    connect(this, &FlagCheckBoxes::toggled, this, &FontInfo::modified);
}

Format::TextFormatFlags FontInfo::format() const
{
    DebugOutput::write("FontInfo::format.\n");
    return Format::TextFormatFlags::fromInt(_mask());
}

void FontInfo::setFormat(Format::TextFormatFlags format)
{
    DebugOutput::write("FontInfo::setFormat.\n");
    _setMask(format.toInt());
}

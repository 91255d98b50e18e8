#pragma once

#include <QFlags>

namespace Format {

/// The style of a piece of text in the log.
enum TextFormat
{
    Default = 0,
    Bold = 0x1,
    Italic = 0x2,
    Underline = 0x4,
    Strike = 0x8,
    Overline = 0x10
};
Q_DECLARE_FLAGS(TextFormatFlags, TextFormat)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextFormatFlags)

} // namespace Format

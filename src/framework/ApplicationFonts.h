#pragma once

#include <QFont>

#include <optional>

/// Gives the application the fonts that the options name, or else those of the desktop.
/// It keeps the font that the application had at first, to return to when neither names one.
class ApplicationFonts
{
public:
    /// Text editors get the fixed-width font if @p fixedEditors, and the general one otherwise.
    void apply(bool fixedEditors);

private:
    /// Taken at the first apply(): a process that only answers on the command line has no fonts to ask.
    std::optional<QFont> m_startupFont;
};

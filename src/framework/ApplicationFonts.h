#pragma once

#include <QApplication>
#include <QFont>

/// Gives the application the fonts that the options name, or else those of the desktop.
/// It keeps the font that the application had at first, to return to when neither names one.
class ApplicationFonts
{
public:
    /// Text editors get the fixed-width font if @p fixedEditors, and the general one otherwise.
    void apply(bool fixedEditors) const;

private:
    QFont m_startupFont = QApplication::font();
};

/*
 * Makes squares of named sizes, and gives the sizes their translated texts.
 */
#include "icons/IconSize.h"

#include <QApplication>
#include <QStyle>

IconSize::IconSize(Size size)
{
    // Default is 0 and no edge itself, so the style is asked, which needs a QApplication.
    const int edge = size == Default ? QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize) : size;
    setWidth(edge);
    setHeight(edge);
}

const IconSize::Map& IconSize::map()
{
    // Translated once, at the first call: a translator installed later changes nothing.
    static const Map names{
        {Default, tr("System Default")},    {Small, tr("Small (16x16)")},
        {Medium, tr("Medium (22x22)")},     {Large, tr("Large (32x32)")},
        {Huge, tr("Huge (48x48)")},         {Oversized, tr("Oversized (128x128)")},
        {Maximum, tr("Maximum (256x256)")},
    };
    return names;
}

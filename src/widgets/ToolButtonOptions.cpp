#include "widgets/ToolButtonOptions.h"

#include "foundation/OptionStore.h"

#include <QStyle>
#include <QWidget>

QSize ToolButtonOptions::iconSize(const QWidget& widget)
{
    int edge = OptionStore::get().get<int>("TOOLBUTTON_ICON_SIZE");
    if (edge <= 0)
        edge = widget.style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    return {edge, edge};
}

Qt::ToolButtonStyle ToolButtonOptions::textPosition(const QWidget& widget)
{
    int position = OptionStore::get().get<int>("TOOLBUTTON_TEXT_POSITION");
    if (position < Qt::ToolButtonIconOnly || position > Qt::ToolButtonFollowStyle)
        position = widget.style()->styleHint(QStyle::SH_ToolButtonStyle);
    return static_cast<Qt::ToolButtonStyle>(position);
}

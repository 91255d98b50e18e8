/*
 * Answers for the text and the decoration of the value column itself and leaves all else to
 * OptionModel; swatches are drawn on first use and then kept by colour.
 */
#include "options/lists/ColorOptionModel.h"

#include "icons/CustomPixmap.h"
#include "icons/IconSize.h"
#include "widgets/Color.h"

#include <QPainter>
#include <QPalette>

QVariant ColorOptionModel::data(const QModelIndex& index, int role) const
{
    if (contains(index) && index.column() == VALUE) {
        const auto color = valueAt(index).option.get<QColor>();
        if (role == Qt::DisplayRole)
            return color.name();
        if (role == Qt::DecorationRole)
            return _icon(color);
    }
    return OptionModel::data(index, role);
}

QIcon ColorOptionModel::_icon(const QColor& color) const
{
    // A colour not met before gets a null icon here, which is filled below through the reference.
    QIcon& icon = m_icons[color.rgba()];
    if (icon.isNull()) {
        CustomPixmap swatch(IconSize(IconSize::Large), CustomPixmap::TRANSPARENT);
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPalette().color(QPalette::Text));
        painter.setBrush(color);
        // The inset keeps the outline within the pixmap.
        painter.drawEllipse(swatch.rect().adjusted(2, 2, -2, -2));
        // Painting must end before the pixmap is copied into the icon.
        painter.end();
        icon = swatch;
    }
    return icon;
}

#pragma once

#include "options/lists/OptionModel.h"

#include <QColor>
#include <QHash>
#include <QIcon>

/// Shows each value as a colour: its name beside a swatch.
class ColorOptionModel : public OptionModel
{
public:
    using OptionModel::OptionModel;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    [[nodiscard]] QIcon _icon(const QColor& color) const;

    mutable QHash<QRgb, QIcon> m_icons;
};

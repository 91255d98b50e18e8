#pragma once

#include "foundation/Counter.h"
#include "icons/IconSize.h"
#include "widgets/ChoiceMenu.h"

/// Offers the named icon sizes.
class IconSizeMenu : public ChoiceMenu, public Counter
{
    Q_OBJECT

public:
    /// Offers the system's default and 16 to 48 pixels, or with @p largeSizes 16 to 256 pixels.
    explicit IconSizeMenu(QWidget* parent = nullptr, bool largeSizes = false);

    /// Checks the entry of @p size, if there is one.
    void select(IconSize::Size size);

signals:
    void iconSizeSelected(IconSize::Size size);
};

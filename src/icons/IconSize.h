#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QSize>

/// The square that an icon of a named size fills.
class IconSize : public QSize
{
    Q_DECLARE_TR_FUNCTIONS(IconSize)

public:
    /// An edge in pixels. Any other edge may be used as well.
    enum Size : int
    {
        Default = 0, ///< The style's size for tool bars.
        Small = 16,
        Medium = 22,
        Large = 32,
        Huge = 48,
        Oversized = 128,
        Maximum = 256
    };

    using Map = QMap<Size, QString>;

    explicit IconSize(Size size);

    /// Returns the named sizes with the texts that menus show for them.
    [[nodiscard]] static const Map& map();
};

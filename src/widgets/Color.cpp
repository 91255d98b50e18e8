/*
 * Blends and fades colours, and orders them so that they can be kept in a std::set. There, two
 * colours that agree in all four components count as one.
 */
#include "widgets/Color.h"

#include <tuple>

QColor mergeColors(const QColor& first, const QColor& second, double intensity)
{
    if (!first.isValid())
        return second;
    if (!second.isValid() || first == second)
        return first;

    // In this form, rounding errors cannot lower a component that the two colours share.
    const auto mix = [intensity](int a, int b) { return static_cast<int>(b + (a - b) * intensity); };
    // Mixing 200 and 100 at an intensity of 0.25 gives 100 + 100 * 0.25 = 125. Fractions are cut
    // off.
    return {mix(first.red(), second.red()), mix(first.green(), second.green()),
            mix(first.blue(), second.blue()), mix(first.alpha(), second.alpha())};
}

QColor alphaColor(QColor color, double factor)
{
    color.setAlpha(static_cast<int>(color.alpha() * factor));
    return color;
}

bool operator<(const QColor& first, const QColor& second)
{
    const auto key = [](const QColor& color) {
        return std::tuple(color.red(), color.green(), color.blue(), color.alpha());
    };
    return key(first) < key(second);
}

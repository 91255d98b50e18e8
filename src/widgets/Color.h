#pragma once

#include "foundation/ColorStream.h"

#include <QColor>

#include <set>

/// Returns @p first weighted by @p intensity (0 to 1) plus @p second weighted by the rest.
/// If one of the two is invalid, the other is the result.
[[nodiscard]] QColor mergeColors(const QColor& first, const QColor& second, double intensity = 0.5);

/// Returns @p color with its alpha multiplied by @p factor.
[[nodiscard]] QColor alphaColor(QColor color, double factor);

/// Orders by red, green, blue, then alpha.
[[nodiscard]] bool operator<(const QColor& first, const QColor& second);

using ColorSet = std::set<QColor>;

#pragma once

#include <QColor>

#include <set>

class QTextStream;

/// Returns @p first weighted by @p intensity (0 to 1) plus @p second weighted by the rest.
/// If one of the two is invalid, the other is the result.
[[nodiscard]] QColor mergeColors(const QColor& first, const QColor& second, double intensity = 0.5);

/// Returns @p color with its alpha multiplied by @p factor.
[[nodiscard]] QColor alphaColor(QColor color, double factor);

/// Orders by red, green, blue, then alpha.
[[nodiscard]] bool operator<(const QColor& first, const QColor& second);

/// Writes "red,green,blue,alpha" in decimal.
QTextStream& operator<<(QTextStream& stream, const QColor& color);

/// Reads one word: "red,green,blue", with or without ",alpha", or else a colour name.
QTextStream& operator>>(QTextStream& stream, QColor& color);

using ColorSet = std::set<QColor>;

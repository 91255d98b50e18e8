#pragma once

#include <QColor>
#include <QTextStream>

/// Writes "red,green,blue,alpha" in decimal: the text form of a colour option.
QTextStream& operator<<(QTextStream& stream, const QColor& color);

/// Reads one word: "red,green,blue" with or without ",alpha", or else the name of a colour.
QTextStream& operator>>(QTextStream& stream, QColor& color);

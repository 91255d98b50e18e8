/*
 * Turns a colour into one word without blanks and back: red at half opacity is written as
 * "255,0,0,128" and read again as those four numbers.
 */
#include "foundation/ColorStream.h"

#include <QStringList>

QTextStream& operator<<(QTextStream& stream, const QColor& color)
{
    return stream << color.red() << ',' << color.green() << ',' << color.blue() << ',' << color.alpha();
}

QTextStream& operator>>(QTextStream& stream, QColor& color)
{
    QString word;
    stream >> word;

    const QStringList parts = word.split(u',');
    // Without a fourth part, as in "10,20,30", alpha becomes 255.
    if (parts.size() > 2)
        color = QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts.value(3, "255").toInt());
    else
        color = QColor::fromString(word);
    return stream;
}

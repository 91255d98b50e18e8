/*
 * Splits a text into lines by adding up the widths of single characters. breakableText() first
 * marks the places for a break with invisible characters; lines() and size() then let _takeLine()
 * cut one line after another off the front, until nothing is left. As both cut alike, the height
 * from size() matches the number of lines. Measured widths stay in the object for later calls.
 */
#include "views/TextWrapper.h"

#include <QtMath>

namespace {

constexpr QChar zeroWidthSpace(0x200B);
constexpr QChar wordJoiner(0x2060);

} // namespace

// With | for a zero-width space, foo(bar).txt becomes foo|(bar)|.|txt: a break goes before an
// opening bracket and after other signs. An apostrophe within a word gets a word joiner before it
// and no break after it, so that don't stays whole.
QString TextWrapper::breakableText(const QString& text)
{
    QString result;
    result.reserve(2 * text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character.isLetterOrNumber()) {
            result += character;
            continue;
        }

        const bool opens = character == '(' || character == '{' || character == '[';
        const bool quotes = character == '\'';
        // A break just added counts as a space, so that a-(b gets one mark and not two.
        const bool afterSpace = i == 0 || text[i - 1].isSpace() || result.endsWith(zeroWidthSpace);
        const bool beforeSpace = i + 1 == text.size() || text[i + 1].isSpace();

        if ((opens || quotes) && !afterSpace)
            result += opens ? zeroWidthSpace : wordJoiner;
        result += character;
        if ((character.isPunct() || character.isSymbol()) && !opens && !quotes && !beforeSpace)
            result += zeroWidthSpace;
    }
    return result;
}

QStringList TextWrapper::lines(const QString& text, int width) const
{
    QStringList lines;
    const QString breakable = breakableText(text);
    for (QStringView rest = breakable; !rest.isEmpty();)
        lines.append(_takeLine(rest, width).toString().remove(zeroWidthSpace).remove(wordJoiner));
    return lines;
}

QSize TextWrapper::size(const QString& text, int width) const
{
    if (const qreal natural = _width(text); natural <= width)
        return {static_cast<int>(natural), text.isEmpty() ? 0 : lineHeight()};

    QSize size(0, 0);
    const QString breakable = breakableText(text);
    for (QStringView rest = breakable; !rest.isEmpty(); size.rheight() += lineHeight())
        size.setWidth(std::max(size.width(), static_cast<int>(_width(_takeLine(rest, width)))));
    return size;
}

int TextWrapper::lineHeight() const
{
    return qCeil(m_metrics.height());
}

QStringView TextWrapper::_takeLine(QStringView& text, int width) const
{
    qsizetype length = 0;
    qsizetype lastBreak = 0;
    for (qreal x = 0; length < text.size(); ++length) {
        const qreal advance = _advance(text, length);
        x += advance;
        // A space may pass the width, as it is chopped off the line's end below.
        if (text[length] == zeroWidthSpace || text[length].isSpace()) {
            lastBreak = length + 1;
        } else if (x > width && advance > 0 && length > 0) {
            // With 10 pixels for each character and a width of 35, "ab cd" overflows at c and is
            // cut after the space, while "abcd" has no break and is cut before d. At least one
            // character is taken even if none fits, or the callers' loops would not end.
            length = lastBreak > 0 ? lastBreak : length;
            break;
        }
    }

    QStringView line = text.first(length);
    text = text.sliced(length);
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

qreal TextWrapper::_width(QStringView text) const
{
    qreal width = 0;
    for (qsizetype position = 0; position < text.size(); ++position)
        width += _advance(text, position);
    return width;
}

/// Whatever belongs to the character before it has no width, and so never starts a line.
qreal TextWrapper::_advance(QStringView text, qsizetype position) const
{
    char32_t code = text[position].unicode();
    const bool isAscii = code < m_asciiAdvances.size();
    if (!isAscii) {
        // The first half of a surrogate pair gets the width of the whole character, the second
        // half none.
        if (QChar::isHighSurrogate(code) && position + 1 < text.size())
            code = QChar::surrogateToUcs4(text[position], text[position + 1]);
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Format || category == QChar::Other_Surrogate ||
            category == QChar::Mark_NonSpacing)
            return 0;
    }

    qreal& advance = isAscii ? m_asciiAdvances[code] : m_otherAdvances[code];
    // Zero stands for a width not measured yet.
    if (advance == 0)
        advance = m_metrics.horizontalAdvance(QString::fromUcs4(&code, 1));
    return advance;
}

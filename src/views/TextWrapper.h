#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <array>

/// Breaks names into lines of a given width, at a word's end if it can and anywhere if it must.
///
/// It adds up the widths of the characters, and so does in one microsecond what takes QTextLayout fifty. What
/// it misses that way, kerning, comes to a pixel or two in a line.
class TextWrapper
{
public:
    explicit TextWrapper(const QFont& font) : m_metrics(font) {}

    /// Returns @p text with zero-width spaces where a file name, which rarely has real ones, may be broken.
    [[nodiscard]] static QString breakableText(const QString& text);

    [[nodiscard]] QStringList lines(const QString& text, int width) const;
    [[nodiscard]] QSize size(const QString& text, int width) const;
    [[nodiscard]] int lineHeight() const;

private:
    [[nodiscard]] QStringView _takeLine(QStringView& text, int width) const;
    [[nodiscard]] qreal _width(QStringView text) const;
    [[nodiscard]] qreal _advance(QStringView text, qsizetype position) const;

    QFontMetricsF m_metrics;
    mutable std::array<qreal, 128> m_asciiAdvances{};
    mutable QHash<char32_t, qreal> m_otherAdvances;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// The name of a text encoding. Numbers in it compare by value: ISO-8859-2 comes before ISO-8859-10.
class TextEncodingString : public QString
{
public:
    TextEncodingString() = default;
    explicit TextEncodingString(const QByteArray& name);

    /// Returns every encoding that Qt can convert, each once, in ascending order.
    [[nodiscard]] static QList<TextEncodingString> available();

    /// Returns the name under which available() lists @p alias, or an empty one if it is unknown.
    [[nodiscard]] static TextEncodingString canonical(const QByteArray& alias);

    friend bool operator<(const TextEncodingString& first, const TextEncodingString& second);

private:
    /// All the text before each number, then the text after the last one.
    QStringList m_parts;
    QList<int> m_numbers;
};

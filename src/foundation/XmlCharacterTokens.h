#pragma once

#include <QString>

/// Converts between a text and its stored form, in which markup characters, tabs, line breaks and some
/// accented letters are words such as "XML_LT", and the control characters that XML forbids have
/// stand-ins. Use it as a temporary: `XmlCharacterTokens(text).encode()`.
class XmlCharacterTokens
{
public:
    explicit XmlCharacterTokens(QString text) : m_text(std::move(text)) {}

    [[nodiscard]] QString encode() const;
    [[nodiscard]] QString decode() const;

private:
    QString m_text;
};

#include "widgets/TextEncodingString.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

TextEncodingString::TextEncodingString(const QByteArray& name) : QString(QString::fromLatin1(name))
{
    static const QRegularExpression digits("\\d+");
    qsizetype restStart = 0;
    for (const QRegularExpressionMatch& number : digits.globalMatch(*this)) {
        m_parts.append(first(number.capturedStart()));
        m_numbers.append(number.captured().toInt());
        restStart = number.capturedEnd();
    }
    m_parts.append(sliced(restStart));
}

QList<TextEncodingString> TextEncodingString::available()
{
    QList<TextEncodingString> names;
    for (const int mib : QTextCodec::availableMibs()) {
        // Several numbers may lead to one codec.
        const QTextCodec* codec = QTextCodec::codecForMib(mib);
        if (codec && !names.contains(TextEncodingString(codec->name())))
            names.append(TextEncodingString(codec->name()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TextEncodingString TextEncodingString::canonical(const QByteArray& alias)
{
    const QTextCodec* codec = QTextCodec::codecForName(alias);
    return codec ? TextEncodingString(codec->name()) : TextEncodingString();
}

bool operator<(const TextEncodingString& first, const TextEncodingString& second)
{
    for (qsizetype i = 0; i < std::min(first.m_parts.size(), second.m_parts.size()); ++i) {
        if (first.m_parts[i] != second.m_parts[i])
            return first.m_parts[i] < second.m_parts[i];
        const bool bothNumbered = i < first.m_numbers.size() && i < second.m_numbers.size();
        if (bothNumbered && first.m_numbers[i] != second.m_numbers[i])
            return first.m_numbers[i] < second.m_numbers[i];
    }
    return first.m_parts.size() < second.m_parts.size();
}

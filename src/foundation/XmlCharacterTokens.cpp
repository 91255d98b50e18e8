#include "foundation/XmlCharacterTokens.h"

#include <algorithm>
#include <array>

namespace {

struct Token
{
    char16_t character;
    QStringView word;
};

constexpr QStringView prefix = u"XML_";

/// Stands for no character at all. It is read, but never written.
constexpr QStringView emptyWord = u"XML_NONE";

/// Stored files and other instances rely on these very words.
constexpr std::array<Token, 20> tokens = {{
    {u'<', u"XML_LT"},     {u'>', u"XML_GT"},   {u'&', u"XML_AND"},   {u'"', u"XML_QUOTE"},
    {u'à', u"XML_AGRAVE"}, {u'â', u"XML_AHAT"}, {u'ä', u"XML_ATREM"}, {u'é', u"XML_ECUTE"},
    {u'è', u"XML_EGRAVE"}, {u'ê', u"XML_EHAT"}, {u'ë', u"XML_EYTRM"}, {u'î', u"XML_IHAT"},
    {u'ï', u"XML_ITREM"},  {u'ô', u"XML_OHAT"}, {u'ö', u"XML_OTREM"}, {u'ù', u"XML_UGRAVE"},
    {u'û', u"XML_UHAT"},   {u'ç', u"XML_CCED"}, {u'\t', u"XML_TAB"},  {u'\n', u"XML_ENDL"},
}};

/// Lets the common characters pass without a search through the table.
constexpr auto hasToken = [] {
    std::array<bool, 256> latin1{};
    for (const Token& token : tokens)
        latin1[token.character] = true;
    return latin1;
}();

/// XML has no place for most control characters, not even as references. Their stand-ins are the 32 code
/// points that Unicode sets aside for a program's own use, so that names that differ in them stay apart.
constexpr char16_t firstStandIn = 0xfdd0;

bool needsStandIn(char16_t code)
{
    return code < u' ' && code != u'\r';
}

bool isStandIn(QChar character)
{
    return character.unicode() >= firstStandIn && character.unicode() < firstStandIn + u' ';
}

QString withoutStandIns(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isStandIn(text.at(i)))
            text[i] = QChar(text.at(i).unicode() - firstStandIn);
    }
    return text;
}

} // namespace

QString XmlCharacterTokens::encode() const
{
    QString encoded;
    encoded.reserve(m_text.size());
    for (const QChar character : m_text) {
        const char16_t code = character.unicode();
        if (code < hasToken.size() && hasToken[code])
            encoded += std::ranges::find(tokens, code, &Token::character)->word;
        else if (needsStandIn(code))
            encoded += QChar(firstStandIn + code);
        else
            encoded += character;
    }
    return encoded;
}

QString XmlCharacterTokens::decode() const
{
    QString decoded = withoutStandIns(m_text);
    if (!decoded.contains(prefix))
        return decoded;

    decoded.remove(emptyWord.toString());
    for (const Token& token : tokens)
        decoded.replace(QString::fromRawData(token.word.data(), token.word.size()), QChar(token.character));
    return decoded;
}

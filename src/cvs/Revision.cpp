/*
 * Converts a revision to and from its XML element, and derives numbers and a time from the texts
 * that cvs prints. The reading constructor passes the name through setName(), so the numbers are
 * never stored but always computed again. Times are stored as Unix seconds, whichever form of date
 * they came from.
 */
#include "cvs/Revision.h"

#include "cvs/UnrecognizedXml.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlWriter.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

const QString authorAttribute = QStringLiteral("Author");
const QString timeAttribute = QStringLiteral("Time");

} // namespace

Revision::Revision(QXmlStreamReader& reader) : Revision()
{
    DebugOutput::write("Revision::Revision (dom) .\n");
    // The attributes must be read first, since readNextStartElement() moves the reader off the
    // start tag that holds them.
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == XmlNames::name)
            setName(XmlCharacterTokens(attribute.value().toString()).decode());
        else if (attribute.name() == authorAttribute)
            m_author = XmlCharacterTokens(attribute.value().toString()).decode();
        else if (attribute.name() == timeAttribute)
            m_time = TimeStamp(attribute.value().toLongLong());
        else
            UnrecognizedXml::reportAttribute(attribute);
    }

    while (reader.readNextStartElement()) {
        if (reader.name() == XmlNames::comments)
            m_comments =
                XmlCharacterTokens(reader.readElementText(QXmlStreamReader::SkipChildElements)).decode();
        else
            UnrecognizedXml::skipChild(reader);
    }
}

void Revision::write(XmlWriter& writer) const
{
    DebugOutput::write("Revision::domElement\n");
    writer.writeStartElement(tagName);
    writer.writeAttribute(XmlNames::name, XmlCharacterTokens(m_name).encode());
    writer.writeAttribute(authorAttribute, XmlCharacterTokens(m_author).encode());
    writer.writeAttribute(timeAttribute, QString::number(m_time.unixTime()));
    // Empty comments get no element; a reader then leaves m_comments empty, which comes to the
    // same.
    if (!m_comments.isEmpty())
        writer.writeTextElement(XmlNames::comments, XmlCharacterTokens(m_comments).encode());
    writer.writeEndElement();
}

void Revision::setName(const QString& name)
{
    DebugOutput::write("Revision::setName.\n");
    m_name = name;
    // Without this, a second call would add its numbers to those of the former name. "1.4.2" gives
    // 1, 4, 2, while "1.x.3" gives just 1, because the loop stops at the first part that is no
    // number.
    m_numbers.clear();
    for (const QStringView part : m_name.tokenize(u'.')) {
        bool isNumber = false;
        const int number = part.toInt(&isNumber);
        if (!isNumber)
            break;
        m_numbers.append(number);
    }
}

void Revision::setTimeStamp(const QString& text)
{
    DebugOutput::write("Revision::setTimeStamp.\n");
    static const QRegularExpression pattern(R"((\d{1,4})[/-](\d\d?)[/-](\d\d?)\s+(\d\d?):(\d\d?):(\d\d?))"
                                            R"((?:\s*(?<sign>[+-])(?<hours>\d\d):?(?<minutes>\d\d))?)");
    const QRegularExpressionMatch match = pattern.match(text);
    const auto field = [&match](auto group) { return match.capturedView(group).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    // Impossible dates such as month 13 fit the pattern but fail here, as does text without a
    // match, whose fields all read as 0. The former time then stays.
    if (!date.isValid() || !time.isValid()) {
        DebugOutput::trace(0, "Revision::setTimeStamp - unable to parse ", text);
        return;
    }

    const QStringView sign = match.capturedView(u"sign");
    if (sign.isEmpty()) {
        m_time = TimeStamp(QDateTime(date, time).toSecsSinceEpoch());
        return;
    }

    // The offset is taken off to reach UTC: "22:12:12 +0900" gives 9 * 3600 = 32400 seconds, read
    // as 22:12:12 UTC and moved back to 13:12:12 UTC. A zone with a minus is added instead.
    const int offset = (field(u"hours") * 60 + field(u"minutes")) * 60;
    m_time = TimeStamp(QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() + (sign == u"-" ? offset : -offset));
}

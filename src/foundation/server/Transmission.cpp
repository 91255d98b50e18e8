#include "foundation/server/Transmission.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QBuffer>

#include <algorithm>
#include <cctype>
#include <utility>

namespace Server {

namespace {

constexpr QLatin1String tag("_t");
constexpr QByteArrayView startMarker = "<_t>";
constexpr QByteArrayView endMarker = "</_t>";

} // namespace

QByteArray encodeTransmission(const QList<ServerCommand>& commands)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);

    QDomDocument document;
    XmlWriter writer(&buffer);
    writer.writeStartElement(tag);
    for (const ServerCommand& command : commands)
        writer.writeElement(command.domElement(document));
    writer.finish();
    return buffer.data() + '\n';
}

QList<ServerCommand> TransmissionParser::feed(const QByteArray& bytes, Budget* budget)
{
    QList<ServerCommand> commands;
    if (m_limitExceeded)
        return commands;

    m_pending += bytes;
    qsizetype consumed = 0;
    while (!m_limitExceeded) {
        if (m_start < 0)
            m_start = _find(startMarker, consumed);
        if (m_start >= 0 && m_end < 0)
            m_end = _find(endMarker, m_start + startMarker.size());
        const qsizetype size = (m_end < 0 ? m_pending.size() : m_end + endMarker.size()) - consumed;

        m_limitExceeded = size > maximumSize;
        if (m_end < 0 || m_limitExceeded)
            break;

        const QByteArrayView transmission =
            QByteArrayView(m_pending).sliced(m_start, m_end + endMarker.size() - m_start);
        if (budget && !_pays(transmission, *budget))
            break;

        commands += _parse(transmission.toByteArray());
        ++m_transmissionCount;
        consumed += size;
        m_start = -1;
        m_end = -1;
        m_searched = consumed;
    }

    // Once per read, so that many small transmissions in one read cost no more than one large one.
    _drop(m_limitExceeded ? m_pending.size() : consumed);
    return commands;
}

bool TransmissionParser::_pays(QByteArrayView transmission, Budget& budget)
{
    // Its bytes have been paid for as they came. What costs is the markup.
    const double cost = Budget::perMarkup * static_cast<double>(std::ranges::count(transmission, '<'));
    m_limitExceeded = cost > budget.capacity();
    m_awaitedCost = m_limitExceeded || budget.trySpend(cost) ? 0 : cost;
    return !m_limitExceeded && m_awaitedCost == 0;
}

void TransmissionParser::_drop(qsizetype consumed)
{
    m_pending.remove(0, consumed);
    m_searched -= consumed;
    if (m_start >= 0)
        m_start -= consumed;
    if (m_end >= 0)
        m_end -= consumed;

    // Each blank is looked at once: those before a transmission go with it.
    m_blanks = std::max<qsizetype>(m_blanks - consumed, 0);
    while (m_blanks < m_pending.size() && std::isspace(static_cast<unsigned char>(m_pending[m_blanks])))
        ++m_blanks;
}

qsizetype TransmissionParser::_find(QByteArrayView marker, qsizetype from)
{
    // A marker may have begun in the last bytes that were searched.
    const qsizetype position = m_pending.indexOf(marker, std::max(from, m_searched - marker.size() + 1));
    m_searched = position < 0 ? m_pending.size() : position + marker.size();
    return position;
}

QList<ServerCommand> TransmissionParser::_parse(const QByteArray& transmission)
{
    XmlReader reader(transmission);
    reader.readNextStartElement();
    const QDomElement top = reader.readElement();
    QString unknown;
    if (reader.hasError()) {
        unknown = reader.xmlError().toString();
        m_limitExceeded = reader.isNestedTooDeeply();
    }

    QList<ServerCommand> commands;
    for (const QDomElement& element : childElements(top)) {
        if (element.tagName() == ServerCommand::tag)
            commands.append(ServerCommand(element, &unknown));
        else
            reportUnknown(&unknown,
                          "ServerCommand::_readMessage - unrecognized tagname: " + element.tagName());
    }

    // A peer can send the same fault any number of times, and fill the disk of whoever traces.
    if (!unknown.isEmpty() && !std::exchange(m_hasComplained, true))
        DebugOutput::trace(1, unknown, " (and no more of this peer's faults)");
    return commands;
}

} // namespace Server

#include "foundation/server/Transmission.h"

#include "foundation/DebugOutput.h"
#include "foundation/XmlChildren.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QBuffer>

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

QList<ServerCommand> TransmissionParser::feed(const QByteArray& bytes)
{
    QList<ServerCommand> commands;
    m_pending += bytes;
    while (!m_limitExceeded) {
        const qsizetype start = m_pending.indexOf(startMarker);
        const qsizetype end = start < 0 ? -1 : m_pending.indexOf(endMarker, start);
        const qsizetype size = end < 0 ? m_pending.size() : end + endMarker.size();

        m_limitExceeded = size > maximumSize;
        if (end < 0 || m_limitExceeded)
            break;

        commands += _parse(m_pending.sliced(start, size - start));
        m_pending.remove(0, size);
    }

    if (m_limitExceeded)
        m_pending.clear();
    return commands;
}

QList<ServerCommand> TransmissionParser::_parse(const QByteArray& transmission)
{
    XmlReader reader(transmission);
    reader.readNextStartElement();
    const QDomElement top = reader.readElement();
    if (reader.hasError()) {
        DebugOutput::trace(1, reader.xmlError());
        m_limitExceeded = reader.isNestedTooDeeply();
    }

    QList<ServerCommand> commands;
    for (const QDomElement& element : childElements(top)) {
        if (element.tagName() == ServerCommand::tag)
            commands.append(ServerCommand(element));
        else
            DebugOutput::trace(0, "ServerCommand::_readMessage - unrecognized tagname: ", element.tagName());
    }
    return commands;
}

} // namespace Server

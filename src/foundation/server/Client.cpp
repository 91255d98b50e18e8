#include "foundation/server/Client.h"

#include "foundation/CustomProcess.h"
#include "foundation/DebugOutput.h"

#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace Server {

namespace {

/// The most bytes that may wait for a peer to read them.
constexpr qint64 maximumBacklog = 4 * TransmissionParser::maximumSize;

int nextId = 0;

} // namespace

Client::Client(QObject* parent, QTcpSocket* socket)
    : QObject(parent), Counter("Client"), m_id(nextId++), m_socket(socket)
{
    DebugOutput::write("Client::Client.\n");
    m_socket->setReadBufferSize(TransmissionParser::maximumSize);
    connect(m_socket, &QTcpSocket::connected, this, &Client::_startConversation);
    connect(m_socket, &QTcpSocket::readyRead, this, &Client::_readMessage);

    m_messageDeadline.setSingleShot(true);
    connect(&m_messageDeadline, &QTimer::timeout, this, &Client::_hangUp);

    m_readingPause.setSingleShot(true);
    connect(&m_readingPause, &QTimer::timeout, this, &Client::_resumeReading);
}

Client::~Client()
{
    DebugOutput::write("Client::~Client.\n");
}

bool Client::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void Client::sendCommand(const ServerCommand& command)
{
    m_queue.append(command);
    if (!std::exchange(m_isSendingLater, true))
        QMetaObject::invokeMethod(this, &Client::_sendCommands, Qt::QueuedConnection);
}

void Client::sendCommandNow(const ServerCommand& command)
{
    m_queue.append(command);
    _sendCommands();
}

void Client::sendTransmission(const QByteArray& transmission)
{
    if (!m_queue.isEmpty())
        m_encoded += encodeTransmission(std::exchange(m_queue, {}));
    m_encoded += transmission;
    if (!std::exchange(m_isSendingLater, true))
        QMetaObject::invokeMethod(this, &Client::_sendCommands, Qt::QueuedConnection);
}

void Client::setMessageTimeout(std::chrono::milliseconds timeout)
{
    m_messageDeadline.setInterval(timeout);
    m_awaitsFirstMessage = true;
    _watchMessages();
}

void Client::_startConversation()
{
    // The last server may have gone in the middle of a transmission, or of a pause.
    m_parser = {};
    m_endedTransmissions = 0;
    m_readingPause.stop();
    m_socket->setReadBufferSize(TransmissionParser::maximumSize);
    _sendCommands();
}

void Client::_sendCommands()
{
    m_isSendingLater = false;
    if ((m_queue.isEmpty() && m_encoded.isEmpty()) || !isConnected())
        return;

    // The event loop may end before it would get round to writing: an instance serves its own "Abort".
    if (!m_queue.isEmpty())
        m_encoded += encodeTransmission(std::exchange(m_queue, {}));
    m_socket->write(std::exchange(m_encoded, {}));
    m_socket->flush();
    if (m_socket->bytesToWrite() > maximumBacklog)
        _hangUp();
}

void Client::_readMessage()
{
    // What the socket has taken in stays in its buffer, which is made just large enough for it: a full
    // buffer stops it reading from the system, so that nothing more wakes this process. Reading from it
    // here would start it again.
    if (m_readingPause.isActive()) {
        m_socket->setReadBufferSize(std::max<qint64>(m_socket->bytesAvailable(), 1));
        return;
    }

    const QByteArray bytes = readAvailable(*m_socket);
    if (m_budget && !bytes.isEmpty())
        m_budget->spend(Budget::perRead + static_cast<double>(bytes.size()));
    const qsizetype endedBefore = m_parser.transmissionCount();
    for (ServerCommand& command : m_parser.feed(bytes, m_budget))
        emit commandAvailable(command.setClientId(m_id));

    if (m_parser.limitExceeded()) {
        _hangUp();
        return;
    }
    _watchMessages();

    // A peer that has gone quiet in the middle of a message, or that sends nothing but blanks, is waited
    // for, not looked at again and again.
    std::chrono::milliseconds pause{0};
    if (!bytes.isEmpty() && (m_parser.isMidMessage() || m_parser.transmissionCount() == endedBefore))
        pause = m_pauseLength;
    if (m_budget)
        pause = std::max(pause, m_budget->timeUntil(m_parser.awaitedCost()));
    if (pause.count() > 0 && isConnected())
        m_readingPause.start(pause);
}

void Client::_resumeReading()
{
    // What the socket held is read now, and what has come since it stopped at the next turn of the event
    // loop.
    m_socket->setReadBufferSize(TransmissionParser::maximumSize);
    _readMessage();
}

void Client::_watchMessages()
{
    if (m_messageDeadline.interval() <= 0)
        return;

    // Each message has its time, also one that begins in the read that ended the last one.
    const bool hasEndedOne = m_parser.transmissionCount() != m_endedTransmissions;
    m_endedTransmissions = m_parser.transmissionCount();
    m_awaitsFirstMessage = m_awaitsFirstMessage && m_endedTransmissions == 0;
    if (!m_awaitsFirstMessage && !m_parser.isMidMessage())
        m_messageDeadline.stop();
    else if (hasEndedOne || !m_messageDeadline.isActive())
        m_messageDeadline.start();
}

void Client::_hangUp()
{
    DebugOutput::write("Client::_hangUp - the peer has exceeded a limit.\n");
    m_socket->abort();
}

} // namespace Server

#include "foundation/server/Client.h"

#include "foundation/CustomProcess.h"
#include "foundation/DebugOutput.h"

#include <QTcpSocket>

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

void Client::setMessageTimeout(std::chrono::milliseconds timeout)
{
    m_messageDeadline.setInterval(timeout);
    m_awaitsFirstMessage = true;
    _watchMessages();
}

void Client::_startConversation()
{
    // The last server may have gone in the middle of a transmission.
    m_parser = {};
    _sendCommands();
}

void Client::_sendCommands()
{
    m_isSendingLater = false;
    if (m_queue.isEmpty() || !isConnected())
        return;

    // The event loop may end before it would get round to writing: an instance serves its own "Abort".
    m_socket->write(encodeTransmission(std::exchange(m_queue, {})));
    m_socket->flush();
    if (m_socket->bytesToWrite() > maximumBacklog)
        _hangUp();
}

void Client::_readMessage()
{
    for (ServerCommand& command : m_parser.feed(readAvailable(*m_socket)))
        emit commandAvailable(command.setClientId(m_id));

    if (m_parser.limitExceeded())
        _hangUp();
    else
        _watchMessages();
}

void Client::_watchMessages()
{
    if (m_messageDeadline.interval() <= 0)
        return;

    m_awaitsFirstMessage = m_awaitsFirstMessage && m_parser.transmissionCount() == 0;
    if (!m_awaitsFirstMessage && !m_parser.isMidMessage())
        m_messageDeadline.stop();
    else if (!m_messageDeadline.isActive())
        m_messageDeadline.start();
}

void Client::_hangUp()
{
    DebugOutput::write("Client::_hangUp - the peer has exceeded a limit.\n");
    m_socket->abort();
}

} // namespace Server

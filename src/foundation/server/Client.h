#pragma once

#include "foundation/Counter.h"
#include "foundation/server/ServerCommand.h"
#include "foundation/server/Transmission.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class QTcpSocket;

namespace Server {

/// One end of a connection between instances: commands in, commands out.
///
/// It hangs up on a peer that would cost unbounded memory, by what it sends or by not reading, and, if
/// asked to, on one that is slow to complete a message. What is sent in one turn of the event loop leaves
/// in one write. A message that comes whole is read at once; one that trickles, or blanks that come
/// alone, are read a piece at a time, with pauses in between, as being woken for every few bytes costs
/// far more than reading them. Given a budget, it reads and parses no faster than the budget allows.
class Client : public QObject, private Counter
{
    Q_OBJECT

public:
    /// The client does not own @p socket, which may be connected later, and more than once.
    Client(QObject* parent, QTcpSocket* socket);
    ~Client() override;

    /// Returns a number that no other client of this process has.
    [[nodiscard]] int id() const { return m_id; }

    [[nodiscard]] QTcpSocket& socket() const { return *m_socket; }
    [[nodiscard]] bool isConnected() const;

    /// Sends @p command when the event loop comes round, or together with the others that wait once the
    /// socket connects.
    void sendCommand(const ServerCommand& command);

    /// Sends @p command, and those that wait, before it returns, where the socket is connected; else as
    /// sendCommand() does. For a word that must not wait for what this process does next.
    void sendCommandNow(const ServerCommand& command);

    /// Sends @p transmission, as encodeTransmission() made it, after the commands given before it.
    void sendTransmission(const QByteArray& transmission);

    /// Pays for what the peer sends out of @p budget, which outlives the client, from now on.
    void setBudget(Budget* budget) { m_budget = budget; }

    /// Hangs up when the peer has not completed a message within @p timeout: the first one from now on,
    /// and each later one from its first byte on.
    void setMessageTimeout(std::chrono::milliseconds timeout);

    /// Leaves the peer unread for @p pause once a read has left a message incomplete, so that what comes
    /// meanwhile is read in one piece.
    void setReadingPause(std::chrono::milliseconds pause) { m_pauseLength = pause; }

    /// How long the peer is left unread by default.
    static constexpr std::chrono::milliseconds defaultReadingPause{20};

signals:
    void commandAvailable(const Server::ServerCommand& command);

private:
    void _startConversation();
    void _sendCommands();
    void _readMessage();
    void _resumeReading();
    void _hangUp();
    void _watchMessages();

    int m_id;
    QTcpSocket* m_socket;
    QList<ServerCommand> m_queue;

    /// What waits to be sent before the commands in the queue.
    QByteArray m_encoded;
    bool m_isSendingLater = false;
    TransmissionParser m_parser;
    Budget* m_budget = nullptr;

    QTimer m_messageDeadline;
    bool m_awaitsFirstMessage = false;
    qsizetype m_endedTransmissions = 0;

    /// Runs while the peer is left unread. What it sends meanwhile stays with the system, which is
    /// where the socket's read buffer is made too small for any more of it.
    QTimer m_readingPause;
    std::chrono::milliseconds m_pauseLength = defaultReadingPause;
};

} // namespace Server

#pragma once

#include "foundation/Counter.h"
#include "foundation/server/ServerCommand.h"
#include "foundation/server/Transmission.h"

#include <QObject>

class QTcpSocket;

namespace Server {

/// One end of a connection between instances: commands in, commands out.
///
/// It hangs up on a peer that would cost unbounded memory, by what it sends or by not reading.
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

    /// Sends @p command now, or together with the others that wait once the socket connects.
    void sendCommand(const ServerCommand& command);

signals:
    void commandAvailable(const Server::ServerCommand& command);

private:
    void _startConversation();
    void _sendCommands();
    void _readMessage();
    void _hangUp();

    int m_id;
    QTcpSocket* m_socket;
    QList<ServerCommand> m_queue;
    TransmissionParser m_parser;
};

} // namespace Server

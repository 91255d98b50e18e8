#pragma once

#include "foundation/CommandLineParser.h"
#include "foundation/Counter.h"
#include "foundation/server/Broker.h"
#include "foundation/server/Client.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace Server {

/// Finds out whether this instance may run, and afterwards brings it the commands of later starts.
///
/// Every instance connects to a server and asks. The first that finds nobody listening becomes the
/// server, and when that one ends the others hold the same election again. There is always a verdict,
/// and it comes from the event loop: an instance that can get no answer runs alone. An instance that runs
/// goes on running whatever a later election says.
class ApplicationManager : public QObject, private Counter
{
    Q_OBJECT

public:
    enum State
    {
        AWAITING_REPLY = 1,
        ALIVE,
        DEAD
    };

    explicit ApplicationManager(QObject* parent = nullptr);
    ~ApplicationManager() override;

    /// Returns a parser that knows the server's switches and has parsed @p arguments, if there are any.
    [[nodiscard]] static CommandLineParser commandLineParser(const CommandLineArguments& arguments = {},
                                                             bool ignoreWarnings = true);

    /// Returns why the server's switches in @p parser cannot be used, or nothing when they can.
    [[nodiscard]] static QString argumentError(const CommandLineParser& parser);

    /// Makes the identity of this instance from @p name and the user and display of the process.
    void setApplicationName(const QString& name);

    /// Asks the server that @p arguments or else the options name, and hands it @p arguments.
    void initialize(const CommandLineArguments& arguments = {});

    [[nodiscard]] const ApplicationId& id() const { return m_id; }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const QHostAddress& host() const { return m_host; }
    [[nodiscard]] quint16 port() const { return m_port; }

    /// Returns this instance's own connection to the server.
    [[nodiscard]] Client& client() { return m_client; }

    /// Returns the server, which listens only if this instance has won an election.
    [[nodiscard]] const Broker& server() const { return m_server; }

signals:
    /// A verdict, or another command that concerns this instance.
    void commandRecieved(const Server::ServerCommand& command);

    /// An attempt to reach the server has begun.
    void initialized();

private:
    void _initializeClient();
    void _initializeServer();
    void _sendRequest();
    void _startTimer();
    void _error(QAbstractSocket::SocketError error);
    void _serverConnectionClosed();
    void _runAlone();
    void _process(const ServerCommand& command);
    void _settle(State state, const ServerCommand& verdict);

    ApplicationId m_id;
    State m_state = AWAITING_REPLY;
    QHostAddress m_host;
    quint16 m_port = 0;

    /// Go with every request until there is a verdict.
    CommandLineArguments m_arguments;

    /// Whether this instance has tried to listen in the current election.
    bool m_serverInitialized = false;

    /// How many connections have been lost, or elections failed, since a server last gave a verdict.
    int m_lostConnections = 0;

    Broker m_server;
    QTcpSocket m_socket;
    Client m_client{nullptr, &m_socket};
    QTimer m_replyTimer;
};

} // namespace Server

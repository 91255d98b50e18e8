#include "foundation/server/ApplicationManager.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"

#include <QNetworkProxy>

#include <algorithm>
#include <limits>
#include <optional>

namespace Server {

namespace {

constexpr int defaultPort = 8090;

/// How long to wait for a connection, and then for a verdict, in milliseconds.
constexpr int defaultTimeout = 2000;

/// A server may end just as it is asked. What hangs up more often than this is some other program.
constexpr int maximumLostConnections = 3;

/// Returns the port that @p text names, if it is one.
std::optional<quint16> toPort(const QString& text)
{
    bool isNumber = false;
    const uint port = text.toUInt(&isNumber);
    return isNumber && port > 0 && port <= std::numeric_limits<quint16>::max()
               ? std::optional(static_cast<quint16>(port))
               : std::nullopt;
}

} // namespace

ApplicationManager::ApplicationManager(QObject* parent) : QObject(parent), Counter("ApplicationManager")
{
    DebugOutput::write("ApplicationManager::ApplicationManager.\n");
    setApplicationName("Generic Application");

    m_socket.setProxy(QNetworkProxy::NoProxy);
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &ApplicationManager::_runAlone);
    connect(&m_socket, &QTcpSocket::connected, this, &ApplicationManager::_sendRequest);

    // Queued, because a socket can neither reconnect nor report more input from within its own signals,
    // and the application may answer a command with a dialog that stays open.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &ApplicationManager::_error, Qt::QueuedConnection);
    connect(&m_socket, &QTcpSocket::disconnected, this, &ApplicationManager::_serverConnectionClosed,
            Qt::QueuedConnection);
    connect(&m_client, &Client::commandAvailable, this, &ApplicationManager::_process, Qt::QueuedConnection);

    Options& options = OptionStore::get();
    if (!options.contains("SERVER_HOST"))
        options.setRaw("SERVER_HOST", QHostAddress(QHostAddress::LocalHost).toString(), true);
    if (!options.contains("SERVER_PORT"))
        options.set("SERVER_PORT", defaultPort, true);
}

ApplicationManager::~ApplicationManager()
{
    DebugOutput::write("ApplicationManager::~ApplicationManager.\n");
    m_socket.disconnect(this);
}

CommandLineParser ApplicationManager::commandLineParser(const CommandLineArguments& arguments,
                                                        bool ignoreWarnings)
{
    DebugOutput::write("ApplicationManager::commandLineParser\n");
    using Tag = CommandLineParser::Tag;

    CommandLineParser parser;
    parser.setGroup(CommandLineParser::serverGroupName);
    parser.registerFlag(Tag("--replace", "-r"), tr("replace existing application instance with new one"));
    parser.registerFlag(Tag("--abort", "-q"), tr("exit existing instance"));
    parser.registerFlag("--no-server", tr("ignore server mode. Run new application instance"));
    parser.registerOption("--server-host", "string", tr("use specified host for server communication"));
    parser.registerOption("--server-port", "integer", tr("use specified port for server communication"));
    if (!arguments.isEmpty())
        parser.parse(arguments, ignoreWarnings);
    return parser;
}

QString ApplicationManager::argumentError(const CommandLineParser& parser)
{
    const QString rule = tr("a port is a number from 1 to 65535");
    const std::optional<QString> refused = parser.refusedValue("--server-port");
    if (refused && refused->isEmpty())
        return tr("missing value for option --server-port: %1").arg(rule);

    const QString port = refused.value_or(parser.option("--server-port"));
    if (port.isEmpty() || toPort(port))
        return {};
    return tr("invalid value '%1' for option --server-port: %2").arg(port, rule);
}

void ApplicationManager::setApplicationName(const QString& name)
{
    DebugOutput::trace(1, "ApplicationManager::setApplicationName - ", name);
    m_id = ApplicationId(name);
    m_id.setPid(QCoreApplication::applicationPid());
    m_server.setId(m_id);
}

void ApplicationManager::initialize(const CommandLineArguments& arguments)
{
    DebugOutput::write("ApplicationManager::init.\n");
    m_arguments = arguments;

    Options& options = OptionStore::get();
    const CommandLineParser parser = commandLineParser(arguments);
    if (parser.hasOption("--server-host"))
        options.setRaw("SERVER_HOST", parser.option("--server-host"));
    if (const auto port = toPort(parser.option("--server-port")))
        options.set("SERVER_PORT", *port);

    // Earlier versions stored any number they were given. Port 0 would keep every instance alone for good.
    m_host = QHostAddress(options.text("SERVER_HOST"));
    m_port = toPort(options.text("SERVER_PORT")).value_or(defaultPort);
    DebugOutput::trace(1, "ApplicationManager::initialize - port: ", m_port);

    _initializeClient();
    DebugOutput::write("ApplicationManager::init. done.\n");
}

void ApplicationManager::_initializeClient()
{
    DebugOutput::write("ApplicationManager::_initializeClient.\n");
    DebugOutput::trace(1, "ApplicationManager::_initializeClient - connecting to host: ", m_host.toString(),
                       " port: ", m_port);
    // An instance that runs has a window, which no later verdict may take away: it only finds a server.
    if (m_state != ALIVE)
        m_state = AWAITING_REPLY;
    m_socket.abort();

    if (m_host.isNull()) {
        m_replyTimer.start(0);
    } else {
        _startTimer();
        m_socket.connectToHost(m_host, m_port);
    }
    emit initialized();
}

void ApplicationManager::_initializeServer()
{
    DebugOutput::write("ApplicationManager::_initializeServer.\n");
    m_serverInitialized = true;

    // If this fails, another instance was quicker or nobody can serve: the next attempt tells which.
    m_server.listen(m_host, m_port);
}

void ApplicationManager::_sendRequest()
{
    _startTimer();

    ServerCommand request(m_id, ServerCommand::REQUEST);
    request.setArguments(m_arguments);
    m_client.sendCommand(request);
}

void ApplicationManager::_startTimer()
{
    const Options& options = OptionStore::get();
    const bool isConfigured = options.contains("SERVER_TIMEOUT_DELAY");
    m_replyTimer.start(isConfigured ? std::max(0, options.get<int>("SERVER_TIMEOUT_DELAY")) : defaultTimeout);
}

void ApplicationManager::_error(QAbstractSocket::SocketError error)
{
    DebugOutput::trace(1, "ApplicationManager::_error - error:", m_socket.errorString());
    if (error != QAbstractSocket::ConnectionRefusedError) {
        DebugOutput::trace(1, "ApplicationManager::_error - unhandled error:", m_socket.errorString());
    } else if (m_serverInitialized &&
               (m_server.isListening() || ++m_lostConnections > maximumLostConnections)) {
        _runAlone();
    } else if (m_state != DEAD) {
        // A server that has just ended may have held the port still when this one tried to listen.
        _initializeServer();
        _initializeClient();
    }
}

void ApplicationManager::_serverConnectionClosed()
{
    DebugOutput::write("ApplicationManager::_serverConnectionClosed - lost connection to server.\n");
    if (m_state == DEAD || m_socket.state() != QAbstractSocket::UnconnectedState)
        return;

    if (++m_lostConnections > maximumLostConnections) {
        _runAlone();
        return;
    }
    m_serverInitialized = false;
    _initializeClient();
}

void ApplicationManager::_runAlone()
{
    DebugOutput::write("ApplicationManager::_runAlone.\n");
    if (m_state != AWAITING_REPLY)
        return;

    // With nobody to end, "--abort" has done its job: it must not open a window.
    if (commandLineParser(m_arguments).hasFlag("--abort")) {
        _settle(DEAD, ServerCommand(m_id, ServerCommand::DENIED));
        return;
    }

    // The server may only be slow, or stopped. What follows the request tells it, when it comes round, that
    // this instance runs: a later "--abort" or "--replace" reaches it too, and the instance that runs already
    // is not asked to show the files that this one shows. A connection that is still being made asks in the
    // same way once it is made. It is written before the verdict, whose window takes a while to be made and
    // may then ask its user something and wait for the answer.
    if (m_client.isConnected())
        m_client.sendCommandNow(ServerCommand(m_id, ServerCommand::REQUEST));
    _settle(ALIVE, ServerCommand(m_id, ServerCommand::ACCEPTED));
}

void ApplicationManager::_process(const ServerCommand& command)
{
    DebugOutput::trace(1, "ApplicationManager::_process - app:", command.id().name(),
                       " command: ", command.commandName());
    if (!command.id().isValid() || command.id() != m_id)
        return;

    switch (command.command()) {
    case ServerCommand::ACCEPTED:
        m_lostConnections = 0;
        if (m_state == AWAITING_REPLY)
            _settle(ALIVE, command);
        break;
    case ServerCommand::DENIED:
        m_lostConnections = 0;
        if (m_state == AWAITING_REPLY)
            _settle(DEAD, command);
        break;
    case ServerCommand::ABORT:
        if (m_state == ALIVE)
            _settle(DEAD, command);
        break;
    case ServerCommand::RAISE:
        if (m_state == ALIVE) {
            m_client.sendCommand(ServerCommand(m_id, ServerCommand::ALIVE));
            emit commandRecieved(command);
        }
        break;
    default:
        emit commandRecieved(command);
    }
}

void ApplicationManager::_settle(State state, const ServerCommand& verdict)
{
    m_replyTimer.stop();
    m_state = state;
    m_arguments.clear();
    emit commandRecieved(verdict);
}

} // namespace Server

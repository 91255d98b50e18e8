#include "foundation/server/Broker.h"

#include "foundation/DebugOutput.h"
#include "foundation/server/ApplicationManager.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <set>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace Server {

namespace {

constexpr int connectionsPerTurn = 4;

/// How long a refused connection is kept open.
constexpr std::chrono::seconds refusalTime{1};

/// Closes a refused connection with a reset, which costs the system less than an orderly close.
void cutOff(int descriptor)
{
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(descriptor);
}

} // namespace

void Broker::Peer::send(const ApplicationId& id, ServerCommand::CommandType type) const
{
    if (client->isConnected())
        client->sendCommand(ServerCommand(id, type));
}

Broker::Broker(AccountLookup accountOf, const Limits& limits, const Account& account)
    : m_accountOf(std::move(accountOf)), m_limits(limits), m_account(account)
{
    m_server.setProxy(QNetworkProxy::NoProxy);
    connect(&m_server, &QTcpServer::newConnection, this, &Broker::_newConnection);
    m_refusalEnd.setSingleShot(true);
    connect(&m_refusalEnd, &QTimer::timeout, this, &Broker::_closeRefused);
    m_server.setAdmission([this](qintptr descriptor) { return _admits(descriptor); });
}

Broker::~Broker()
{
    // The peers elect a successor as soon as they are cut off, so the port must be free by then.
    m_server.close();
    for (const auto& [descriptor, end] : m_refused)
        cutOff(descriptor);
}

bool Broker::listen(const QHostAddress& host, quint16 port)
{
    return isListening() || m_server.listen(host, port);
}

void Broker::_newConnection()
{
    DebugOutput::write("ApplicationManager::_newConnection.\n");

    // Each one costs a look through the system's table of sockets. A crowd is taken a few at a time, so that
    // the peers that are there already are answered in between.
    for (int taken = 0; taken < connectionsPerTurn; ++taken) {
        QTcpSocket* const socket = m_server.nextPendingConnection();
        if (!socket)
            return;

        const Account account = m_accountOf(*socket);
        const auto sameAccount = std::ranges::count(m_peers, account, &Peer::account);
        Budget& budget = _budgetOf(account);
        const bool isPaidFor = budget.spend(Budget::perConnection) || account == m_account;
        if (m_peers.size() >= m_limits.peers ||
            std::cmp_greater_equal(sameAccount, m_limits.peersPerAccount) || !isPaidFor) {
            _refuse(socket);
            continue;
        }

        Peer& peer =
            m_peers.emplace_back(Peer{std::make_unique<Client>(nullptr, socket), account, &budget, {}});
        Client* const client = peer.client.get();
        socket->setParent(client);
        // Each turn leaves in one write anyway: waiting for more only delays an answer.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        client->setMessageTimeout(m_limits.messageTimeout);
        client->setReadingPause(m_limits.readingPause);
        client->setBudget(&budget);
        connect(client, &Client::commandAvailable, this,
                [this, &peer](const ServerCommand& command) { _redirect(command, peer); });

        // Queued, because a write can close a socket, and no peer may vanish in the middle of a broadcast.
        connect(
            socket, &QTcpSocket::disconnected, this, [this, &peer] { _clientConnectionClosed(peer); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    if (m_server.hasPendingConnections())
        QMetaObject::invokeMethod(this, &Broker::_newConnection, Qt::QueuedConnection);
}

bool Broker::_admits(qintptr descriptor)
{
    // An account that owes is refused before the connection becomes a socket object, which would cost
    // several times as much. Who it is comes from the system alone, whoever is asked later.
    const Account account = Account::ofConnection(descriptor);
    const auto budget = m_budgets.find(account);
    if (account == m_account || budget == m_budgets.end() || budget->second.spend(0))
        return true;

    budget->second.spend(Budget::perConnection);
    _refuse(static_cast<int>(descriptor));
    return false;
}

void Broker::_refuse(QTcpSocket* socket)
{
    // The connection stays open through the copy of its descriptor.
    const int descriptor = dup(static_cast<int>(socket->socketDescriptor()));
    delete socket;
    if (descriptor >= 0)
        _refuse(descriptor);
}

void Broker::_refuse(int descriptor)
{
    if (m_refused.size() >= m_limits.peers) {
        cutOff(m_refused.front().first);
        m_refused.pop_front();
    }
    m_refused.emplace_back(descriptor, std::chrono::steady_clock::now() + refusalTime);
    if (!m_refusalEnd.isActive())
        _closeRefused();
}

void Broker::_closeRefused()
{
    const auto now = std::chrono::steady_clock::now();
    while (!m_refused.empty() && m_refused.front().second <= now) {
        cutOff(m_refused.front().first);
        m_refused.pop_front();
    }
    if (!m_refused.empty())
        m_refusalEnd.start(std::chrono::ceil<std::chrono::milliseconds>(m_refused.front().second - now));
}

void Broker::_clientConnectionClosed(Peer& peer)
{
    DebugOutput::write("ApplicationManager::_clientConnectionClosed - client has disconnected.\n");
    if (peer.identity && !_findOwner(*peer.identity, peer))
        _broadcast(ServerCommand(*peer.identity, ServerCommand::KILLED), &peer);
    if (peer.identity)
        m_identification.clear();
    m_peers.remove_if([&](const Peer& other) { return &other == &peer; });
}

void Broker::_redirect(const ServerCommand& command, Peer& sender)
{
    DebugOutput::trace(1, "ApplicationManager::_redirect - application:", command.id().name(),
                       " command: ", command.commandName());
    if (!sender.client->isConnected())
        return;
    if (!sender.budget->trySpend(Budget::perCommand)) {
        if (sender.account != m_account) {
            DebugOutput::write("ApplicationManager::_redirect - a peer of another account sends too much.\n");
            sender.client->socket().abort();
        }
        return;
    }

    switch (command.command()) {
    case ServerCommand::UNLOCK:
        _unlock(sender);
        break;
    case ServerCommand::REQUEST:
        _answerRequest(command, sender);
        break;
    case ServerCommand::ALIVE:
        // The running instance ignores this; the newcomer that waits for a verdict ends.
        _broadcast(ServerCommand(command.id(), ServerCommand::DENIED), nullptr, sender.account);
        break;
    case ServerCommand::IDENTIFY:
        _identifyAll(sender);
        break;
    default:
        _broadcast(command, &sender, sender.account);
    }
}

Budget& Broker::_budgetOf(const Account& account)
{
    return m_budgets.try_emplace(account, m_limits.budget, m_limits.budgetPerSecond).first->second;
}

void Broker::_setIdentity(Peer& peer, const std::optional<ApplicationId>& identity)
{
    peer.identity = identity;
    m_identification.clear();
}

void Broker::_answerRequest(const ServerCommand& request, Peer& sender)
{
    const ApplicationId& id = request.id();
    if (sender.identity && *sender.identity != id)
        return;

    const CommandLineParser parser = ApplicationManager::commandLineParser(request.arguments());
    Peer* const rival = _findOwner(id, sender);
    const bool replaces = rival && parser.hasFlag("--replace");
    const bool aborts = !replaces && parser.hasFlag("--abort");

    // Every start names its program. A request without it comes from an instance that has a window already,
    // as it has lost its server or this one was too slow for it: it stays, and takes the identity over when
    // the one that holds it goes. What it asked for before, if that is still to be put to the rival, its own
    // window shows.
    if (rival && request.arguments().isEmpty()) {
        sender.raise.reset();
        _setIdentity(sender, id);
        sender.send(id, ServerCommand::DENIED);
        return;
    }

    if (rival && !replaces && !aborts) {
        // The newcomer gets its verdict when the rival answers, which proves that it is alive. One that this
        // server was too slow for runs already, and says so right after its request: the rival is asked
        // only once what came with the request has been read.
        ServerCommand raise(id, ServerCommand::RAISE);
        raise.setArguments(request.arguments());
        if (!std::exchange(sender.raise, raise))
            QMetaObject::invokeMethod(
                sender.client.get(), [this, &sender] { _raise(sender); }, Qt::QueuedConnection);
        return;
    }

    if (rival) {
        for (Peer* holder = rival; holder; holder = _findOwner(id, sender)) {
            _setIdentity(*holder, {});
            holder->send(id, ServerCommand::ABORT);
        }
        _broadcast(ServerCommand(id, ServerCommand::KILLED), rival);
    }
    _setIdentity(sender, id);
    sender.send(id, aborts ? ServerCommand::DENIED : ServerCommand::ACCEPTED);
    _broadcast(ServerCommand(id, ServerCommand::IDENTIFY), &sender);
}

void Broker::_raise(Peer& sender)
{
    const std::optional<ServerCommand> raise = std::exchange(sender.raise, std::nullopt);
    if (!raise)
        return;
    if (Peer* const rival = _findOwner(raise->id(), sender))
        rival->client->sendCommand(*raise);
}

void Broker::_identifyAll(const Peer& asker) const
{
    // Peers may ask far more often than the identities change.
    if (m_identification.isEmpty()) {
        std::multiset<ApplicationId> identities;
        for (const Peer& peer : m_peers) {
            if (peer.identity)
                identities.insert(*peer.identity);
        }

        QList<ServerCommand> answer{ServerCommand(m_id, ServerCommand::SERVER)};
        for (const ApplicationId& id : identities)
            answer.append(ServerCommand(id, ServerCommand::IDENTIFY));
        m_identification = encodeTransmission(answer);
    }
    if (asker.client->isConnected())
        asker.client->sendTransmission(m_identification);
}

void Broker::_unlock(const Peer& sender)
{
    for (Peer& peer : m_peers) {
        if (sender.account.mayReach(peer.account) && peer.identity)
            _setIdentity(peer, {});
    }
}

Broker::Peer* Broker::_findOwner(const ApplicationId& id, const Peer& asker)
{
    const auto owner = std::ranges::find_if(m_peers, [&](const Peer& peer) {
        return &peer != &asker && peer.identity == id && peer.client->isConnected() &&
               asker.account.mayReach(peer.account);
    });
    return owner == m_peers.end() ? nullptr : &*owner;
}

void Broker::_broadcast(const ServerCommand& command, const Peer* except, const Account& origin) const
{
    DebugOutput::trace(1, "ApplicationManager::_Broadcast - id: ", command.id().name(),
                       " command: ", command.commandName());
    // Made once for all of them.
    QByteArray transmission;
    for (const Peer& peer : m_peers) {
        if (&peer != except && peer.client->isConnected() && origin.mayReach(peer.account)) {
            if (transmission.isEmpty())
                transmission = encodeTransmission({command});
            peer.client->sendTransmission(transmission);
        }
    }
}

} // namespace Server

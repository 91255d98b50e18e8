#pragma once

#include "foundation/server/Account.h"
#include "foundation/server/Client.h"

#include <QTcpServer>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace Server {

/// What one peer of a Broker may cost.
struct PeerLimits
{
    std::size_t peers = 256;
    std::size_t peersPerAccount = 32;

    /// A peer may send this many commands at once, and then this many a second. Beyond that the
    /// commands of the serving account are ignored, and a peer of another account is dropped.
    double commandBurst = 100;
    double commandsPerSecond = 200;

    /// How long a peer may take over its first message, and over each later one once it has begun.
    std::chrono::milliseconds messageTimeout = std::chrono::seconds(10);

    /// How long a peer that has sent part of a message is left unread, so that a peer that trickles
    /// wakes the server a few times a pause, not for every few bytes.
    std::chrono::milliseconds readingPause = Client::defaultReadingPause;
};

/// The server that one instance runs for all of them, itself included. It knows which connection holds
/// which identity, answers requests, and relays the other commands.
///
/// Users share it, but each has identities of their own: no command acts on, or is relayed to, an
/// instance of another local account. No peer can take much of the time of the instance that serves,
/// which is the one with a window, nor all of its connections.
class Broker : public QObject
{
public:
    using AccountLookup = std::function<Account(const QTcpSocket&)>;

    using Limits = PeerLimits;

    explicit Broker(AccountLookup accountOf = &Account::ofPeer, const Limits& limits = {},
                    const Account& account = Account::ofThisProcess());
    ~Broker() override;

    /// Sets the identity of the serving instance, which is told to those who ask.
    void setId(const ApplicationId& id) { m_id = id; }

    /// Starts listening, unless it does already. Returns whether it does now.
    bool listen(const QHostAddress& host, quint16 port);

    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

private:
    struct Peer
    {
        void send(const ApplicationId& id, ServerCommand::CommandType type) const;

        std::unique_ptr<Client> client;
        Account account;
        std::optional<ApplicationId> identity;

        /// The commands that the peer may still send now, and when that was reckoned.
        double allowance = 0;
        std::chrono::steady_clock::time_point reckoned = std::chrono::steady_clock::now();
    };

    /// Takes one command from the allowance of @p peer, and tells whether there was one.
    [[nodiscard]] bool _allows(Peer& peer) const;

    void _newConnection();
    void _clientConnectionClosed(Peer& peer);

    void _redirect(const ServerCommand& command, Peer& sender);
    void _answerRequest(const ServerCommand& request, Peer& sender);
    void _identifyAll(const Peer& asker) const;
    void _unlock(const Peer& sender);
    Peer* _findOwner(const ApplicationId& id, const Peer& asker);

    /// Sends @p command to the peers that @p origin may reach; the default one reaches all.
    void _broadcast(const ServerCommand& command, const Peer* except, const Account& origin = {}) const;

    AccountLookup m_accountOf;
    Limits m_limits;
    Account m_account;
    ApplicationId m_id;
    QTcpServer m_server;
    std::list<Peer> m_peers;
};

} // namespace Server

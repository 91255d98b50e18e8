#pragma once

#include "foundation/server/Account.h"
#include "foundation/server/Budget.h"
#include "foundation/server/Client.h"
#include "foundation/server/Listener.h"

#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

namespace Server {

/// What one peer of a Broker may cost.
struct PeerLimits
{
    std::size_t peers = 256;
    std::size_t peersPerAccount = 32;

    /// The work that the peers of one account may cause together, all their connections and
    /// reconnections, in about the time it takes to read a byte (Budget tells what each thing costs): at
    /// once, and then each second. That is about 20 ms at once and a tenth of a core, or 40 commands at
    /// once and 200 a second. Beyond it, what they send is left unread, their commands are ignored, and
    /// a peer of another account is dropped, and its new connections refused until it has made up for it.
    double budget = 700'000;
    double budgetPerSecond = 3'300'000;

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
/// instance of another local account. No account can take much of the time of the instance that serves,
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
    void setId(const ApplicationId& id)
    {
        m_id = id;
        m_identification.clear();
    }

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
        Budget* budget;
        std::optional<ApplicationId> identity;

        /// What the running instance is to be asked for this peer, once what came with the request is read.
        std::optional<ServerCommand> raise = {};
    };

    [[nodiscard]] Budget& _budgetOf(const Account& account);
    void _setIdentity(Peer& peer, const std::optional<ApplicationId>& identity);

    void _newConnection();

    [[nodiscard]] bool _admits(qintptr descriptor);

    /// Keeps the connection open, unread, for a while, so that a peer that is refused cannot come back at
    /// once and be refused again as often as it likes.
    void _refuse(QTcpSocket* socket);
    void _refuse(int descriptor);
    void _closeRefused();
    void _clientConnectionClosed(Peer& peer);

    void _redirect(const ServerCommand& command, Peer& sender);
    void _answerRequest(const ServerCommand& request, Peer& sender);
    void _raise(Peer& sender);
    void _identifyAll(const Peer& asker) const;
    void _unlock(const Peer& sender);
    Peer* _findOwner(const ApplicationId& id, const Peer& asker);

    /// Sends @p command to the peers that @p origin may reach; the default one reaches all.
    void _broadcast(const ServerCommand& command, const Peer* except, const Account& origin = {}) const;

    AccountLookup m_accountOf;
    Limits m_limits;
    Account m_account;
    ApplicationId m_id;
    Listener m_server;

    /// Kept when an account's peers have gone, so that coming back gives them nothing.
    std::map<Account, Budget> m_budgets;
    std::list<Peer> m_peers;
    std::deque<std::pair<int, std::chrono::steady_clock::time_point>> m_refused;
    QTimer m_refusalEnd;

    /// The answer to "Identify", made when it is first asked for after the identities changed.
    mutable QByteArray m_identification;
};

} // namespace Server

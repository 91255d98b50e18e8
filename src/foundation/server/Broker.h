#pragma once

#include "foundation/server/Account.h"
#include "foundation/server/Client.h"

#include <QTcpServer>

#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace Server {

/// The server that one instance runs for all of them, itself included. It knows which connection holds
/// which identity, answers requests, and relays the other commands.
///
/// Users share it, but each has identities of their own: no command acts on, or is relayed to, an
/// instance of another local account.
class Broker : public QObject
{
public:
    using AccountLookup = std::function<Account(const QTcpSocket&)>;

    static constexpr std::size_t maximumPeers = 256;

    explicit Broker(AccountLookup accountOf = &Account::ofPeer);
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
    };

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
    ApplicationId m_id;
    QTcpServer m_server;
    std::list<Peer> m_peers;
};

} // namespace Server

#pragma once

#include <QtGlobal>

#include <optional>

class QTcpSocket;

namespace Server {

/// Who is at the other end of a connection, as far as the system can tell. What a command says about its
/// user proves nothing.
class Account
{
public:
    /// Makes the account of a peer on another host, which has to be taken at its word.
    Account() = default;
    explicit Account(uint userId) : m_userId(userId) {}

    /// Asks the system who owns the other end of @p socket. Local peers that it does not name, as when they
    /// have hung up already, share an account that is no user's.
    [[nodiscard]] static Account ofPeer(const QTcpSocket& socket);

    /// The same for a connection that is no socket object yet.
    [[nodiscard]] static Account ofConnection(qintptr descriptor);

    /// Returns the account that this process runs as.
    [[nodiscard]] static Account ofThisProcess();

    /// Tells whether the two may act on each other's instances: unless they are different local users.
    [[nodiscard]] bool mayReach(const Account& other) const;

    bool operator==(const Account& other) const = default;

    /// Any order, so that accounts can be keys.
    bool operator<(const Account& other) const { return m_userId < other.m_userId; }

private:
    std::optional<uint> m_userId;
};

} // namespace Server

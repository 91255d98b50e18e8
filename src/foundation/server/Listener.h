#pragma once

#include <QTcpServer>

#include <functional>

namespace Server {

/// A server socket that lets a connection become a socket object only if it is admitted: the others are
/// handed back as they came, which costs far less.
class Listener : public QTcpServer
{
public:
    /// Asks whether the connection @p descriptor becomes a pending connection. What is not admitted is
    /// the caller's to close.
    using Admission = std::function<bool(qintptr descriptor)>;

    void setAdmission(Admission admits) { m_admits = std::move(admits); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Admission m_admits;
};

} // namespace Server

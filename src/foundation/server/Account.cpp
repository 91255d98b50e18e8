#include "foundation/server/Account.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

#include <limits>

#include <unistd.h>

namespace Server {

namespace {

constexpr uint noUser = std::numeric_limits<uint>::max();

/// The columns of the kernel's tables of sockets.
enum Column
{
    LocalEnd = 1,
    RemoteEnd = 2,
    UserId = 7,
    Inode = 9
};

/// Compares a table's "0100007F:1F9A", whose address is in 32-bit words of this machine's byte order.
bool isEnd(const QByteArray& text, const QHostAddress& address, quint16 port)
{
    const qsizetype colon = text.indexOf(':');
    if (colon < 0 || text.mid(colon + 1).toUShort(nullptr, 16) != port)
        return false;

    QByteArray bytes = QByteArray::fromHex(text.left(colon));
    qFromBigEndian<quint32>(bytes.constData(), bytes.size() / sizeof(quint32), bytes.data());

    QHostAddress listed;
    if (bytes.size() == sizeof(Q_IPV6ADDR))
        listed.setAddress(reinterpret_cast<const quint8*>(bytes.constData()));
    else if (bytes.size() == sizeof(quint32))
        listed.setAddress(qFromBigEndian<quint32>(bytes.constData()));
    return listed.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
}

std::optional<uint> findPeerOwner(const QString& tableName, const QTcpSocket& socket)
{
    QFile table(tableName);
    if (!table.open(QIODevice::ReadOnly))
        return {};

    for (const QByteArray& line : table.readAll().split('\n')) {
        const QByteArrayList columns = line.simplified().split(' ');

        // A socket that has been closed lingers without an inode, and is listed as root's.
        if (columns.size() > Inode && columns[Inode] != "0" &&
            isEnd(columns[LocalEnd], socket.peerAddress(), socket.peerPort()) &&
            isEnd(columns[RemoteEnd], socket.localAddress(), socket.localPort()))
            return columns[UserId].toUInt();
    }
    return {};
}

} // namespace

Account Account::ofPeer(const QTcpSocket& socket)
{
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        if (const auto owner = findPeerOwner(table, socket))
            return Account(*owner);
    }

    const QHostAddress peer = socket.peerAddress();
    const bool isLocal =
        peer.isLoopback() || socket.localAddress().isLoopback() || peer == socket.localAddress();
    return isLocal ? Account(noUser) : Account();
}

Account Account::ofThisProcess()
{
    return Account(geteuid());
}

bool Account::mayReach(const Account& other) const
{
    return !m_userId || !other.m_userId || m_userId == other.m_userId;
}

} // namespace Server

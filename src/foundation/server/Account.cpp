#include "foundation/server/Account.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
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

/// The two ends of a connection, as seen from this one.
struct Ends
{
    QHostAddress peer;
    quint16 peerPort = 0;
    QHostAddress local;
    quint16 localPort = 0;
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

std::optional<uint> findPeerOwner(const QString& tableName, const Ends& ends)
{
    QFile table(tableName);
    if (!table.open(QIODevice::ReadOnly))
        return {};

    for (const QByteArray& line : table.readAll().split('\n')) {
        const QByteArrayList columns = line.simplified().split(' ');

        // A socket that has been closed lingers without an inode, and is listed as root's.
        if (columns.size() > Inode && columns[Inode] != "0" &&
            isEnd(columns[LocalEnd], ends.peer, ends.peerPort) &&
            isEnd(columns[RemoteEnd], ends.local, ends.localPort))
            return columns[UserId].toUInt();
    }
    return {};
}

/// Fills in the address of one end of a socket, as the kernel's diagnostics name it.
void setDiagnosticAddress(__be32 (&field)[4], const QHostAddress& address, bool isVersion4)
{
    if (isVersion4) {
        field[0] = htonl(address.toIPv4Address());
    } else {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(field, bytes.c, sizeof bytes.c);
    }
}

/// What the kernel says about the socket at the other end: nothing when it could not be asked, and no
/// owner when that socket has been closed, or is gone.
struct KernelAnswer
{
    bool isAnswered = false;
    std::optional<uint> owner;
};

/// Asks the kernel about the one socket at the other end. Reading its tables instead costs a walk through
/// all the system's sockets, a millisecond or more, for every connection, and more for every connection
/// that was closed lately.
KernelAnswer askKernel(const Ends& ends)
{
    const QHostAddress peer = ends.peer;
    const bool isVersion4 = peer.protocol() == QAbstractSocket::IPv4Protocol;

    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = isVersion4 ? AF_INET : AF_INET6;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0U;
    message.request.id.idiag_sport = htons(ends.peerPort);
    message.request.id.idiag_dport = htons(ends.localPort);
    setDiagnosticAddress(message.request.id.idiag_src, peer, isVersion4);
    setDiagnosticAddress(message.request.id.idiag_dst, ends.local, isVersion4);
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    // One socket for all questions: making and closing one costs more than the question.
    static int descriptor = -1;
    static uint sequence = 0;
    if (descriptor < 0)
        descriptor = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (descriptor < 0)
        return {};
    message.header.nlmsg_seq = ++sequence;

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    alignas(nlmsghdr) std::array<char, 4096> answer{};
    ssize_t size = -1;
    if (sendto(descriptor, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) == sizeof message) {
        // An answer to an earlier question that was given up on may come first.
        for (int tries = 0; tries < 8; ++tries) {
            size = recv(descriptor, answer.data(), answer.size(), 0);
            if (size < 0 || reinterpret_cast<const nlmsghdr*>(answer.data())->nlmsg_seq == sequence)
                break;
        }
    }
    if (size < 0) {
        close(descriptor);
        descriptor = -1;
    }

    const auto* const header = reinterpret_cast<const nlmsghdr*>(answer.data());
    if (size < 0 || !NLMSG_OK(header, static_cast<uint>(size)))
        return {};
    if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY)
        return {.isAnswered = header->nlmsg_type == NLMSG_ERROR, .owner = {}};

    // A socket that has been closed lingers without an inode, and is listed as root's.
    const auto* const found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    return {.isAnswered = true,
            .owner = found->idiag_inode != 0 ? std::optional(found->idiag_uid) : std::nullopt};
}

Account ofEnds(const Ends& ends)
{
    const KernelAnswer answer = askKernel(ends);
    if (answer.owner)
        return Account(*answer.owner);

    // Only a kernel that cannot be asked is read through its tables.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        if (const auto owner = answer.isAnswered ? std::nullopt : findPeerOwner(table, ends))
            return Account(*owner);
    }

    const bool isLocal = ends.peer.isLoopback() || ends.local.isLoopback() || ends.peer == ends.local;
    return isLocal ? Account(noUser) : Account();
}

} // namespace

Account Account::ofPeer(const QTcpSocket& socket)
{
    return ofEnds({socket.peerAddress(), socket.peerPort(), socket.localAddress(), socket.localPort()});
}

Account Account::ofConnection(qintptr descriptor)
{
    sockaddr_storage peer{};
    sockaddr_storage local{};
    socklen_t peerSize = sizeof peer;
    socklen_t localSize = sizeof local;
    const auto fd = static_cast<int>(descriptor);
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0)
        return Account(noUser);

    const QHostAddress peerAddress(reinterpret_cast<const sockaddr*>(&peer));
    const QHostAddress localAddress(reinterpret_cast<const sockaddr*>(&local));
    const auto portOf = [](const sockaddr_storage& address) {
        return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                                   : reinterpret_cast<const sockaddr_in&>(address).sin_port);
    };
    return ofEnds({peerAddress, portOf(peer), localAddress, portOf(local)});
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

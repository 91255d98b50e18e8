// Measures what peers of the single-instance server cost the instance that serves, which is the one with the
// window: parsing the largest transmission of text, of elements and of commands; reading a transmission that
// arrives a byte at a time, at three sizes each ten times the one before; the share of a core that peers
// take which trickle bytes for half a minute; and how long the user's own instance waits for an answer
// while another account registers 250 identities and asks 5,000 times who runs.
// Run a release build of it: build/release/benchmarks/SingleInstanceBenchmark
// An argument picks the lines whose title contains it.
//
// It also plays the parts of benchmarks/another-account, which runs them against the real program:
//   SingleInstanceBenchmark peer KIND PORT SECONDS    a hostile peer (run it as another account)
//   SingleInstanceBenchmark probe PORT SECONDS        the user's own question, asked every 10 ms

#include "foundation/server/Broker.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Server;
using namespace std::chrono_literals;

namespace {

constexpr std::array transmissionSizes{2'560, 25'600, 256'000};
constexpr int runs = 3;

constexpr int tricklingPeers = 8;
constexpr int trickledBytes = 4;
constexpr auto trickleInterval = 1ms;
constexpr auto trickleDuration = 30s;

constexpr int registeringPeers = 250;
constexpr int burstSize = 5000;
constexpr auto probeInterval = 10ms;
constexpr auto floodDuration = 5s;

/// Returns the milliseconds of processor time that the calling thread has used.
double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Returns a transmission of one command, @p size bytes long.
QByteArray transmissionOf(qsizetype size)
{
    const QByteArray head = "<_t><c t=\"2\"><a><c>";
    const QByteArray tail = "</c></a></c></_t>";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

/// A blocking socket of the system's, which writes whatever it is given at once.
class RawPeer
{
public:
    explicit RawPeer(quint16 port) : m_descriptor(socket(AF_INET, SOCK_STREAM, 0))
    {
        const int on = 1;
        setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~RawPeer() { close(m_descriptor); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void send(QByteArrayView bytes) const
    {
        (void)::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// Returns what has come, waiting at most @p patience for something.
    [[nodiscard]] QByteArray receive(std::chrono::milliseconds patience) const
    {
        pollfd wanted{m_descriptor, POLLIN, 0};
        if (poll(&wanted, 1, static_cast<int>(patience.count())) <= 0)
            return {};
        QByteArray bytes(65'536, Qt::Uninitialized);
        const auto size = recv(m_descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
        return size > 0 ? bytes.first(size) : QByteArray();
    }

private:
    int m_descriptor;
};

/// Runs the event loop of this thread for @p duration, and returns the milliseconds of processor time that
/// it took.
double serve(std::chrono::milliseconds duration)
{
    const double before = threadMilliseconds();
    QTimer::singleShot(duration, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    return threadMilliseconds() - before;
}

void printTitle(const char* title)
{
    std::printf("%-58s", title);
}

void measureByteByByte()
{
    printTitle("milliseconds to read a transmission a byte at a time:");
    double previous = 0;
    for (const int size : transmissionSizes) {
        const QByteArray transmission = transmissionOf(size);
        double best = 0;
        for (int run = 0; run < runs; ++run) {
            TransmissionParser parser;
            const double before = threadMilliseconds();
            qsizetype commands = 0;
            for (const char byte : transmission)
                commands += parser.feed(QByteArray(1, byte)).size();
            const double time = threadMilliseconds() - before;
            best = run == 0 ? time : std::min(best, time);
            if (commands != 1)
                std::printf(" (lost the command)");
        }
        std::printf("%10.2f", best);
        if (previous > 0)
            std::printf(" (x%5.1f)", best / previous);
        previous = best;
    }
    std::printf("   (at %d, %d and %d bytes)\n", transmissionSizes[0], transmissionSizes[1],
                transmissionSizes[2]);
}

void measureTrickle()
{
    printTitle("share of a core while 8 peers trickle 4 bytes a millisecond:");
    std::fflush(stdout);

    // Without this, the broker would hang up on them after ten seconds: the cost of reading is measured.
    Broker::Limits limits;
    limits.messageTimeout = 2 * trickleDuration;
    Broker broker(&Account::ofPeer, limits);
    broker.listen(QHostAddress::LocalHost, 0);
    const quint16 port = broker.port();

    std::atomic<bool> stopped = false;
    std::thread trickler([&] {
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int i = 0; i < tricklingPeers; ++i)
            peers.push_back(std::make_unique<RawPeer>(port));

        // One transmission that takes all the time to arrive, and is still within the size allowed.
        const qsizetype steps = trickleDuration / trickleInterval;
        const QByteArray stream = transmissionOf(steps * trickledBytes);
        timespec next{};
        clock_gettime(CLOCK_MONOTONIC, &next);
        for (qsizetype offset = 0; !stopped && offset < stream.size(); offset += trickledBytes) {
            for (const auto& peer : peers)
                peer->send(QByteArrayView(stream).sliced(
                    offset, std::min<qsizetype>(trickledBytes, stream.size() - offset)));
            next.tv_nsec += std::chrono::nanoseconds(trickleInterval).count();
            if (next.tv_nsec >= 1'000'000'000) {
                next.tv_nsec -= 1'000'000'000;
                ++next.tv_sec;
            }
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
    });

    const double used = serve(trickleDuration);
    stopped = true;
    trickler.join();
    std::printf("%10.3f   (over %lld s)\n",
                used / std::chrono::duration<double, std::milli>(trickleDuration).count(),
                static_cast<long long>(trickleDuration.count()));
}

QByteArray identifyQuestion(const QString& name)
{
    return encodeTransmission({ServerCommand(ApplicationId(name), ServerCommand::IDENTIFY)});
}

void measureFlood()
{
    printTitle("longest wait for an answer while another account floods, ms:");
    std::fflush(stdout);

    // The first peer to connect is the user's own instance; all the others are another account's.
    int connections = 0;
    Broker broker([&](const QTcpSocket&) { return Account(geteuid() + (connections++ > 0)); });
    broker.listen(QHostAddress::LocalHost, 0);
    const quint16 port = broker.port();

    QList<QByteArray> requests;
    for (int i = 0; i < registeringPeers; ++i)
        requests.append(
            encodeTransmission({ServerCommand(ApplicationId(QString::number(i)), ServerCommand::REQUEST)}));
    const QByteArray probeQuestion = identifyQuestion("Probe");
    const QByteArray burst = identifyQuestion("0").repeated(burstSize);

    std::atomic<bool> stopped = false;
    std::atomic<long long> longestWait = 0;
    std::thread probe([&] {
        const RawPeer user(port);
        std::this_thread::sleep_for(200ms);
        while (!stopped) {
            const auto asked = std::chrono::steady_clock::now();
            user.send(probeQuestion);
            QByteArray answer;
            while (!stopped && !answer.contains("t=\"6\""))
                answer += user.receive(100ms);
            const auto wait = std::chrono::steady_clock::now() - asked;
            if (answer.contains("t=\"6\""))
                longestWait = std::max<long long>(
                    longestWait, std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
            std::this_thread::sleep_for(probeInterval);
        }
    });
    std::thread intruder([&] {
        std::this_thread::sleep_for(400ms);
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (const QByteArray& request : requests)
            peers.emplace_back(std::make_unique<RawPeer>(port))->send(request);
        std::this_thread::sleep_for(500ms);
        // It reads its answers, or it would be dropped for not reading.
        peers.front()->send(burst);
        while (!stopped)
            (void)peers.front()->receive(10ms);
    });

    (void)serve(floodDuration);
    stopped = true;
    probe.join();
    intruder.join();
    std::printf("%10lld   (over %lld s)\n", static_cast<long long>(longestWait),
                static_cast<long long>(floodDuration.count()));
}

/// What the connections of one hostile peer do: each sends its opening, then the repeated part at every
/// interval (whenever the socket takes more, at 0), reads and drops all answers, and comes back at once
/// when it is dropped, or when its lifetime is over.
struct Behaviour
{
    int connections = 1;
    std::function<QByteArray(int)> opening;
    QByteArray repeated;
    std::chrono::microseconds interval{0};
    std::chrono::milliseconds lifetime{0};
};

QByteArray requestOf(int index)
{
    return encodeTransmission({ServerCommand(ApplicationId(QString::number(index)), ServerCommand::REQUEST)});
}

/// Returns one transmission of as many Identify as fit into the most that a transmission may hold.
QByteArray identifyBurst(int index)
{
    const QByteArray one =
        encodeTransmission({ServerCommand(ApplicationId(QString::number(index)), ServerCommand::IDENTIFY)});
    const QByteArray element = one.sliced(one.indexOf("<c"), one.lastIndexOf("</_t>") - one.indexOf("<c"));
    const qsizetype count = (TransmissionParser::maximumSize - 16) / element.size();
    return "<_t>" + element.repeated(count) + "</_t>\n";
}

std::map<QString, Behaviour> behaviours()
{
    using std::chrono::microseconds;
    using std::chrono::milliseconds;
    const QByteArray identify = identifyQuestion("0");
    const QByteArray unknown = "<_t>" + QByteArray("<x/>").repeated(60'000) + "</_t>\n";
    return {
        // Issue 16's peer: 250 identities, each with bursts of Identify that fill a transmission.
        {"bursts",
         {250,
          [](int i) { return requestOf(i) + identifyBurst(i); },
          identifyBurst(0),
          microseconds(1s),
          {}}},
        // Each under every limit of a peer: an identity, and 150 questions a second.
        {"steady", {32, requestOf, identify, microseconds(6'667), {}}},
        // The same, with a fresh start every 0.3 s and a burst of 100 questions at each.
        {"reconnecting",
         {32, [=](int i) { return requestOf(i) + identify.repeated(100); }, identify, microseconds(6'667),
          milliseconds(300)}},
        // Well-formed transmissions that hold no command, as fast as they are read.
        {"unknown", {32, [=](int) { return unknown; }, unknown, {}, {}}},
        // Nothing but connections, each hung up at once and made again.
        {"connecting", {32, [](int) { return QByteArray(); }, {}, {}, milliseconds(1)}},
        // Blanks, a byte at a time, as fast as they are read.
        {"blanks", {8, [](int) { return QByteArray(" "); }, " ", {}, {}}},
    };
}

/// Plays @p behaviour against the server on @p port for @p duration.
void playPeer(const Behaviour& behaviour, quint16 port, std::chrono::seconds duration)
{
    using Clock = std::chrono::steady_clock;
    struct Connection
    {
        int descriptor = -1;
        QByteArray out;
        qsizetype sent = 0;
        Clock::time_point born;
        Clock::time_point next;
    };
    std::vector<Connection> connections(behaviour.connections);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto hangUp = [](Connection& connection) {
        close(connection.descriptor);
        connection.descriptor = -1;
    };

    long long reconnections = -behaviour.connections;
    QByteArray scratch(1 << 16, Qt::Uninitialized);
    const auto end = Clock::now() + duration;
    std::vector<pollfd> wanted(connections.size());
    while (Clock::now() < end) {
        auto now = Clock::now();
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            if (connection.descriptor >= 0 && behaviour.lifetime.count() > 0 &&
                now - connection.born > behaviour.lifetime)
                hangUp(connection);
            if (connection.descriptor < 0) {
                ++reconnections;
                connection.descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                (void)::connect(connection.descriptor, reinterpret_cast<const sockaddr*>(&address),
                                sizeof address);
                connection.out = behaviour.opening(static_cast<int>(i));
                connection.sent = 0;
                connection.born = now;
                connection.next = now + behaviour.interval;
            }
            if (connection.sent == connection.out.size() && now >= connection.next) {
                connection.out = behaviour.repeated;
                connection.sent = 0;
                connection.next = std::max(now, connection.next + behaviour.interval);
            }
            const bool writes = connection.sent < connection.out.size();
            wanted[i] = {connection.descriptor, static_cast<short>(POLLIN | (writes ? POLLOUT : 0)), 0};
        }

        (void)poll(wanted.data(), wanted.size(), 1);
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            if (wanted[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                const auto size = recv(connection.descriptor, scratch.data(), scratch.size(), MSG_DONTWAIT);
                if (size == 0 || (size < 0 && errno != EAGAIN)) {
                    hangUp(connection);
                    continue;
                }
            }
            if (wanted[i].revents & POLLOUT) {
                const auto size = send(connection.descriptor, connection.out.constData() + connection.sent,
                                       connection.out.size() - connection.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (size > 0)
                    connection.sent += size;
                else if (size < 0 && errno != EAGAIN)
                    hangUp(connection);
            }
        }
    }
    std::printf("%lld reconnections\n", reconnections);
}

/// Asks the server on @p port who runs every 10 ms for @p duration, as the user's own instance would, and
/// prints the longest wait for an answer in milliseconds.
void probe(quint16 port, std::chrono::seconds duration)
{
    const RawPeer user(port);
    const QByteArray question = identifyQuestion("Probe");
    const auto end = std::chrono::steady_clock::now() + duration;
    long long longest = 0;
    int unanswered = 0;
    int answered = 0;
    while (std::chrono::steady_clock::now() < end) {
        const auto asked = std::chrono::steady_clock::now();
        user.send(question);
        QByteArray answer;
        while (!answer.contains("t=\"6\"") && std::chrono::steady_clock::now() < end + 5s)
            answer += user.receive(100ms);
        const auto wait = std::chrono::steady_clock::now() - asked;
        if (!answer.contains("t=\"6\""))
            ++unanswered;
        ++answered;
        longest =
            std::max<long long>(longest, std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
        std::this_thread::sleep_for(probeInterval);
    }
    std::printf("%lld ms longest wait, %d questions, %d unanswered\n", longest, answered, unanswered);
}

void measureParsing()
{
    printTitle("milliseconds to parse 256 KiB of text, elements, commands:");
    const QByteArray unknown = "<_t>" + QByteArray("<x/>").repeated(65'000) + "</_t>";
    for (const QByteArray& transmission : {transmissionOf(256'000), unknown, identifyBurst(0)}) {
        double best = 0;
        for (int run = 0; run < runs; ++run) {
            TransmissionParser parser;
            const double before = threadMilliseconds();
            (void)parser.feed(transmission);
            const double time = threadMilliseconds() - before;
            best = run == 0 ? time : std::min(best, time);
        }
        std::printf("%10.2f", best);
    }
    std::printf("   (%d elements, %d commands)\n", 65'000, static_cast<int>(identifyBurst(0).count("<c")));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == "peer" && behaviours().contains(arguments[2])) {
        playPeer(behaviours()[arguments[2]], arguments[3].toUShort(),
                 std::chrono::seconds(arguments[4].toInt()));
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == "probe") {
        probe(arguments[2].toUShort(), std::chrono::seconds(arguments[3].toInt()));
        return 0;
    }
    const QString only = argc > 1 ? QString(argv[1]) : QString();
    const auto wanted = [&](const char* title) { return only.isEmpty() || QString(title).contains(only); };

    if (wanted("parse"))
        measureParsing();
    if (wanted("byte"))
        measureByteByByte();
    if (wanted("trickle"))
        measureTrickle();
    if (wanted("flood"))
        measureFlood();
    return 0;
}

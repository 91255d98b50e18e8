/*
 * Drives a Broker over real loopback sockets and checks who is told what when instances start,
 * rejoin, end, get replaced or misbehave. Peer speaks in commands and turns the replies into
 * strings to compare, while the tests of floods, budgets and partial messages write raw bytes to a
 * QTcpSocket. The sockets need the event loop, so a test has to wait, with heard(), qWaitFor() or
 * a QTRY macro, before it can see an effect. Where accounts matter, a callback tells the broker
 * which account a connection belongs to. Two tests do without a broker and use a plain QTcpServer.
 */
#include "foundation/CustomProcess.h"
#include "foundation/server/Broker.h"

#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include <unistd.h>

using namespace Server;
using enum ServerCommand::CommandType;

namespace {

// Milliseconds. This bounds the waits but does not lengthen them, since they end as soon as their
// condition holds.
constexpr int patience = 60'000;

/// A peer that says what it is told to, and notes what it hears.
class Peer : public QObject
{
public:
    // The closing heard() returns once the broker has answered, so the connection is taken in by
    // then. Tests that switch the account for later connections rely on this.
    explicit Peer(const Broker& broker)
    {
        connect(&m_client, &Client::commandAvailable, this, &Peer::_hear);
        socket.connectToHost(QHostAddress::LocalHost, broker.port());
        (void)heard();
    }

    // The leading "test" keeps the argument list from being empty, since a REQUEST without
    // arguments is what rejoin() sends.
    void send(ServerCommand::CommandType type, const QString& name, const QStringList& arguments = {})
    {
        ServerCommand command(ApplicationId(name, "ann", "0"), type);
        command.setArguments(QStringList{"test"} + arguments);
        m_client.sendCommand(command);
    }

    /// Asks as an instance that runs already and has lost its server.
    void rejoin(const QString& name)
    {
        m_client.sendCommand(ServerCommand(ApplicationId(name, "ann", "0"), REQUEST));
    }

    /// Waits until the broker has handled all that this peer has sent, and returns what has come since the
    /// last call, such as "Accepted A".
    [[nodiscard]] QStringList heard()
    {
        // Each "Identify" is answered with "Server" and a list. The second answer ends the first list.
        m_answers = 0;
        send(IDENTIFY, {});
        send(IDENTIFY, {});
        // Handing over m_heard empties it, so a reply is returned once. After a timeout the result
        // is "no answer", which no test expects, so the comparison fails.
        return QTest::qWaitFor([this] { return m_answers == 2; }, patience) ? std::exchange(m_heard, {})
                                                                            : QStringList{"no answer"};
    }

    QTcpSocket socket;

    /// Who was registered at the last heard().
    QStringList registered;

private:
    // The first SERVER starts a new list, and names count until the second one: SERVER, A, B,
    // SERVER leaves A and B. Names of the second list that arrive late are ignored, also after the
    // next heard() has reset m_answers to 0. Replies of other types go to m_heard.
    void _hear(const ServerCommand& command)
    {
        if (command.command() == SERVER && ++m_answers == 1)
            registered.clear();
        else if (command.command() == IDENTIFY && m_answers == 1)
            registered.append(command.id().name());
        else if (command.command() != SERVER && command.command() != IDENTIFY)
            m_heard.append(command.commandName() + u' ' + command.id().name());
    }

    // Declared after the socket whose address it takes, so that it is built later and destroyed
    // earlier.
    Client m_client{nullptr, &socket};
    QStringList m_heard;
    int m_answers = 0;
};

/// The raw bytes of @p count questions who runs.
QByteArray questions(int count)
{
    // Repeating the encoded bytes makes every question a transmission of its own.
    return encodeTransmission({ServerCommand(ApplicationId("Intruder", "eve", "0"), IDENTIFY)})
        .repeated(count);
}

/// Connects to @p broker, sends @p bytes, and tells whether the broker hangs up before it has answered
/// @p answers of them.
bool hangsUpOn(const Broker& broker, const QByteArray& bytes, int answers)
{
    // The socket is local, so the connection has ended when this returns, and a caller that loops
    // opens one after another. A timeout with the connection still up gives false.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, broker.port());
    // QTcpSocket keeps these bytes until the connection stands.
    socket.write(bytes);
    QByteArray heard;
    (void)QTest::qWaitFor(
        [&] {
            heard += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState || heard.count("t=\"6\"") >= answers;
        },
        patience);
    return socket.state() == QAbstractSocket::UnconnectedState;
}

/// A budget for the peers of an account that pays for a few connections with a few commands each, and
/// does not fill up again while a test runs.
Broker::Limits budgetWithoutRefill()
{
    Broker::Limits limits;
    limits.budget = 200'000;
    // Over the 60 seconds of patience this adds 0.06 to a budget of 200,000.
    limits.budgetPerSecond = 1e-3;
    return limits;
}

} // namespace

// A test builds its own broker or server on a port that the system picks, so neither state nor a
// port number passes from one test to the next. A function ending in _data supplies the rows for
// the test of the same name.
class BrokerTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTrackOfWhoRuns()
    {
        Broker broker;
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer first(broker);
        Peer second(broker);

        first.send(REQUEST, "B");
        // A connection holds one name: this second request gets no reply, and its name is missing
        // from the lists below.
        first.send(REQUEST, "OnlyOneEach");
        QCOMPARE(first.heard(), QStringList{"Accepted B"});
        second.send(REQUEST, "A");
        // The broker passes this on to the other peer and not back to its sender, which hears just
        // its own acceptance.
        second.send(SEND_GEOMETRY, "B");
        QCOMPARE(second.heard(), QStringList{"Accepted A"});
        QCOMPARE(second.registered, QStringList({"A", "B"}));
        QCOMPARE(first.heard(), QStringList{"Send geometry B"});

        second.socket.close();
        QStringList heard;
        // The broker learns of the closed socket some time later, so this asks again and again.
        // Since heard() forgets what it returns, the replies are gathered in a list.
        QTRY_VERIFY_WITH_TIMEOUT((heard += first.heard()).contains("Killed A"), patience);
        QCOMPARE(first.registered, QStringList{"B"});

        // Gives up the name while the connection stays open. The sender gets no "Killed B" for its
        // own name.
        first.send(UNLOCK, "B");
        QCOMPARE(first.heard(), QStringList());
        QCOMPARE(first.registered, QStringList());
    }

    void anInstanceThatRejoinsStaysAndIsRaisedLater()
    {
        Broker broker;
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer holder(broker);
        Peer rejoiner(broker);
        Peer bystander(broker);

        holder.send(REQUEST, "A");
        QCOMPARE(holder.heard(), QStringList{"Accepted A"});
        // Although denied, the rejoiner is kept as a further holder of A, as the steps below show.
        // The first holder is not told.
        rejoiner.rejoin("A");
        QCOMPARE(rejoiner.heard(), QStringList{"Denied A"});
        QCOMPARE(holder.heard(), QStringList());

        // A still runs, so nobody hears that it has ended.
        holder.socket.close();
        QStringList heard;
        // The comma operator matters: heard() has to run first, because it refreshes the
        // registered names that the condition then compares. A "Killed A" in any round stays in
        // the list and fails the check that follows.
        QTRY_VERIFY_WITH_TIMEOUT((heard += bystander.heard(), bystander.registered == QStringList{"A"}),
                                 patience);
        QCOMPARE(heard, QStringList());

        Peer later(broker);
        // The newcomer has no reply yet. The request goes to the rejoiner as "Raise A", now that
        // the first holder is gone.
        later.send(REQUEST, "A", {"file"});
        QCOMPARE(later.heard(), QStringList());
        QCOMPARE(rejoiner.heard(), QStringList{"Raise A"});

        // As one does that this broker was too slow for: its own window shows the file.
        Peer alone(broker);
        // Both commands come from one connection, and just the rejoining one is answered. The
        // rejoiner gets no further "Raise A" for the other file.
        alone.send(REQUEST, "A", {"other file"});
        alone.rejoin("A");
        QCOMPARE(alone.heard(), QStringList{"Denied A"});
        QCOMPARE(rejoiner.heard(), QStringList());
    }

    void replaceEndsEveryHolder()
    {
        Broker broker;
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer holder(broker);
        Peer rejoiner(broker);
        Peer replacement(broker);

        holder.send(REQUEST, "A");
        QCOMPARE(holder.heard(), QStringList{"Accepted A"});
        rejoiner.rejoin("A");
        QCOMPARE(rejoiner.heard(), QStringList{"Denied A"});
        // Both holders are told to abort, the rejoined one too, and the replacement hears that A
        // has ended before it is accepted. It does not wait for them to hang up: their sockets
        // stay open and still answer heard() afterwards.
        replacement.send(REQUEST, "A", {"--replace"});
        QCOMPARE(replacement.heard(), QStringList({"Killed A", "Accepted A"}));
        QCOMPARE(holder.heard(), QStringList{"Abort A"});
        QCOMPARE(rejoiner.heard(), QStringList({"Abort A", "Killed A"}));
        QCOMPARE(replacement.registered, QStringList{"A"});
    }

    void anotherAccountCannotReachAnInstance()
    {
        uint nextUser = 1000;
        // The lambda reads nextUser at the time of the call. As the constructor of Peer waits for
        // the broker, the first two peers belong to user 1000 and the third to 1001.
        Broker broker([&](const QTcpSocket&) { return Account(nextUser); });
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer running(broker);
        Peer newcomer(broker);
        nextUser = 1001;
        Peer intruder(broker);

        running.send(REQUEST, "A");
        QCOMPARE(running.heard(), QStringList{"Accepted A"});

        for (const auto type : {ABORT, RAISE, DENIED, ALIVE, UNLOCK})
            intruder.send(type, "A");
        for (const char* argument : {"file", "--abort", "--replace"})
            intruder.send(REQUEST, "A", {argument});
        // Names are kept apart by account, so the intruder can be accepted as A while the A of
        // user 1000 goes on running undisturbed.
        QVERIFY(intruder.heard().contains("Accepted A"));
        QCOMPARE(running.heard(), QStringList());

        // Nor does holding the same name bring the intruder what is meant for the real one.
        newcomer.send(REQUEST, "A", {"secret.txt"});
        QCOMPARE(newcomer.heard(), QStringList());
        QCOMPARE(running.heard(), QStringList{"Raise A"});
        QCOMPARE(intruder.heard(), QStringList());
    }

    void aPeerOfAnotherAccountThatFloodsIsDropped()
    {
        uint nextUser = geteuid();
        Broker broker([&](const QTcpSocket&) { return Account(nextUser); });
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer bystander(broker);
        nextUser = geteuid() + 1;
        std::vector<std::unique_ptr<Peer>> others;
        // These share one account, and each registers a name of its own: 0, 1 and 2.
        for (int i = 0; i < 3; ++i)
            others.push_back(std::make_unique<Peer>(broker));
        for (std::size_t i = 0; i < others.size(); ++i)
            others[i]->send(REQUEST, QString::number(i));
        Peer& flooder = *others.front();
        QCOMPARE(flooder.heard(), QStringList{"Accepted 0"});

        // Every one of them would be answered with all the identities.
        const QByteArray question =
            encodeTransmission({ServerCommand(ApplicationId("0", "ann", "0"), IDENTIFY)});
        flooder.socket.write(question.repeated(5000));
        QTRY_COMPARE_WITH_TIMEOUT(flooder.socket.state(), QAbstractSocket::UnconnectedState, patience);
        // Just the flooding connection goes. The other two of its account keep their names, or
        // else "Killed 1" or "Killed 2" would show up here.
        QCOMPARE(bystander.heard(), QStringList{"Killed 0"});
    }

    void anAccountPaysForAllItsConnections_data()
    {
        QTest::addColumn<bool>("oneAfterAnother");
        QTest::newRow("at once") << false;
        QTest::newRow("one after another, each coming back with nothing owed") << true;
    }

    void anAccountPaysForAllItsConnections()
    {
        QFETCH(bool, oneAfterAnother);
        uint nextUser = geteuid();
        Broker broker([&](const QTcpSocket&) { return Account(nextUser); }, budgetWithoutRefill());
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer user(broker);
        user.send(REQUEST, "A");
        QCOMPARE(user.heard(), QStringList{"Accepted A"});
        nextUser = geteuid() + 1;

        // Each connection stays well within what one peer may send at once.
        bool isCut = false;
        std::vector<std::unique_ptr<QTcpSocket>> open;
        // The loop stays within the number of connections an account may hold, so a hang-up comes
        // from the spent budget and not from that limit.
        for (std::size_t i = 0; i < Broker::Limits().peersPerAccount && !isCut; ++i) {
            if (oneAfterAnother) {
                // Waits for all five answers before it closes, so the account comes back each time
                // with no question open.
                isCut = hangsUpOn(broker, questions(5), 5);
            } else {
                auto& socket = open.emplace_back(std::make_unique<QTcpSocket>());
                socket->connectToHost(QHostAddress::LocalHost, broker.port());
                socket->write(questions(5));
            }
        }
        // A socket leaves UnconnectedState with connectToHost(), so one found in it again has been
        // cut. The projection works on the smart pointers because std::invoke dereferences them.
        const auto cut = [&] {
            return std::ranges::count(open, QAbstractSocket::UnconnectedState, &QTcpSocket::state) > 0;
        };
        QVERIFY(isCut || QTest::qWaitFor(cut, patience));
        // The user's account has a budget of its own and goes on being served. There is no
        // "Killed" to hear, since the other connections asked questions but registered no name.
        QCOMPARE(user.heard(), QStringList());
        QCOMPARE(user.registered, QStringList{"A"});
    }

    void aTransmissionIsPaidForBeforeItIsParsed_data()
    {
        // The rows differ in who gets cut. The 60,000 small elements end the connection that sends
        // them. The 250,016 bytes around a single inner element leave it alone, but use up what
        // the later connections of the same account would need.
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("cutsTheFirst");
        QTest::newRow("elements that cost more than a full budget")
            << "<_t>" + QByteArray("<x/>").repeated(60'000) + "</_t>" << true;
        QTest::newRow("bytes beyond the budget, and other connections")
            << "<_t><x>" + QByteArray(250'000, 'y') + "</x></_t>" << false;
    }

    void aTransmissionIsPaidForBeforeItIsParsed()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, cutsTheFirst);
        uint nextUser = geteuid();
        Broker broker([&](const QTcpSocket&) { return Account(nextUser); }, budgetWithoutRefill());
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer user(broker);
        nextUser = geteuid() + 1;

        // No command in it, and well-formed.
        QTcpSocket sender;
        sender.connectToHost(QHostAddress::LocalHost, broker.port());
        sender.write(first);
        if (cutsTheFirst) {
            QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QAbstractSocket::UnconnectedState, patience);
        } else {
            // Together they cost less than the budget, unless the bytes count.
            bool isCut = false;
            // The long transmission is still travelling while these run, so an early question may
            // be answered before its bytes are charged. One hang-up within four tries is enough.
            for (int i = 0; i < 4 && !isCut; ++i)
                isCut = hangsUpOn(broker, questions(1), 1);
            QVERIFY(isCut);
        }
        // An empty list also proves that the broker still answers, as it would otherwise read "no
        // answer".
        QCOMPARE(user.heard(), QStringList());
    }

    void blanksAloneAreReadWithPauses()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(server.waitForNewConnection(patience));
        QTcpSocket* const accepted = server.nextPendingConnection();
        // From here on the client reads what arrives at the accepted socket. With a pause of a
        // day, a second reading does not come during the test.
        Client client(nullptr, accepted);
        client.setReadingPause(std::chrono::days(1));

        // What comes during the pause stays where it is.
        const auto leftUnread = [&] {
            // The wait calls this repeatedly, and each call adds a blank. The first may be read at
            // once, but a later one stays in the buffer and makes bytesAvailable() positive.
            // Without the pause the client would keep emptying it.
            peer.write(" ");
            return accepted->bytesAvailable() > 0;
        };
        QVERIFY(QTest::qWaitFor(leftUnread, patience));
    }

    void anotherAccountCannotTakeTheUsersSlots()
    {
        std::set<quint16> intruderPorts;
        Broker broker([&](const QTcpSocket& socket) {
            // The result of contains() counts as 0 or 1, so a listed port belongs to the user id
            // after the test's own.
            return Account(geteuid() + intruderPorts.contains(socket.peerPort()));
        });
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        // More than an account may hold, yet few enough for the system's queue of connections.
        for (std::size_t i = 0; i < Broker::Limits().peersPerAccount + 8; ++i) {
            auto& socket = idle.emplace_back(std::make_unique<QTcpSocket>());
            // Binding fixes the local port before the connection is made, so the port is already
            // in the set when the broker asks for the account.
            QVERIFY(socket->bind(QHostAddress::LocalHost));
            intruderPorts.insert(socket->localPort());
            socket->connectToHost(QHostAddress::LocalHost, broker.port());
        }

        Peer user(broker);
        user.send(REQUEST, "A");
        QCOMPARE(user.heard(), QStringList{"Accepted A"});
        const auto connected = [&] {
            return std::ranges::count(idle, QAbstractSocket::ConnectedState, &QTcpSocket::state);
        };
        // Of the idle connections, the 8 beyond the limit are closed and the rest stay, while the
        // user, who came after them all, has been accepted.
        QTRY_COMPARE_WITH_TIMEOUT(connected(), qsizetype(Broker::Limits().peersPerAccount), patience);
    }

    void dropsAPeerThatIsSlowToSayAnything()
    {
        Broker::Limits limits;
        limits.messageTimeout = std::chrono::milliseconds(100);
        Broker broker(&Account::ofPeer, limits);
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer user(broker);
        user.send(REQUEST, "A");
        QCOMPARE(user.heard(), QStringList{"Accepted A"});

        QTcpSocket silent;
        QTcpSocket trickler;
        for (QTcpSocket* const socket : {&silent, &trickler})
            socket->connectToHost(QHostAddress::LocalHost, broker.port());
        QVERIFY(trickler.waitForConnected(patience));
        // A complete request, then the first character of a message that does not go on. The
        // request registers B, and the unfinished message runs into the timeout.
        trickler.write(encodeTransmission({ServerCommand(ApplicationId("B"), REQUEST)}) + "\n <");
        QTRY_COMPARE_WITH_TIMEOUT(trickler.state(), QAbstractSocket::UnconnectedState, patience);
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, patience);

        // One that has said what it had to say may keep quiet for as long as it likes.
        QCOMPARE(user.heard(), QStringList{"Killed B"});
    }

    void givesEachMessageItsOwnTime()
    {
        Broker::Limits limits;
        limits.messageTimeout = std::chrono::milliseconds(1000);
        Broker broker(&Account::ofPeer, limits);
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));

        // Every write ends one message and begins the next, so that the peer is never between two, yet each
        // message takes far less than the time a message has.
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, broker.port());
        QVERIFY(peer.waitForConnected(patience));
        const QByteArray message = encodeTransmission({ServerCommand(ApplicationId("A"), IDENTIFY)});
        const qsizetype half = message.size() / 2;
        constexpr int messages = 6;
        peer.write(message.first(half));
        // Six waits of 300 ms make 1800 ms, more than the timeout of 1000 ms, so a single clock
        // for the whole connection would cut the peer. A message spans just one wait, from its
        // first half to its second. The last write sends no new half, so nothing stays unfinished.
        for (int sent = 1; sent <= messages; ++sent) {
            QTest::qWait(300);
            peer.write(message.sliced(half) + (sent < messages ? message.first(half) : QByteArray()));
        }

        // Kept outside the condition, so that an answer split over two readings can still be put
        // together.
        TransmissionParser answers;
        QList<ServerCommand> commands;
        QVERIFY(QTest::qWaitFor(
            [&] { return (commands += answers.feed(readAvailable(peer))).size() >= messages; }, patience));
        QCOMPARE(peer.state(), QAbstractSocket::ConnectedState);
    }

    void answersAMessageHoweverItComes_data()
    {
        // The first row tests many tiny readings, the second that one peer's pause does not hold
        // up another. A day is 86,400,000 ms, which fits an int.
        QTest::addColumn<qsizetype>("piece");
        QTest::addColumn<int>("pause");
        QTest::newRow("a byte at a time") << qsizetype(1) << int(Client::defaultReadingPause.count());
        QTest::newRow("whole, during a day's pause of another peer")
            << TransmissionParser::maximumSize
            << int(std::chrono::milliseconds(std::chrono::days(1)).count());
    }

    void answersAMessageHoweverItComes()
    {
        QFETCH(qsizetype, piece);
        QFETCH(int, pause);
        Broker::Limits limits;
        limits.readingPause = std::chrono::milliseconds(pause);
        Broker broker(&Account::ofPeer, limits);
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));

        // This one is left unread from its first bytes on.
        QTcpSocket trickler;
        trickler.connectToHost(QHostAddress::LocalHost, broker.port());
        trickler.write("<_t><c");

        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, broker.port());
        ServerCommand request(ApplicationId("A"), REQUEST);
        request.setArguments(QStringList{"test", "file"});
        const QByteArray message = encodeTransmission({request});
        // With a piece of one byte, the wait hands over each byte before the next is written, so
        // they do not leave as one block. With maximumSize, std::min() shortens the piece to the
        // message and the loop runs once.
        for (qsizetype sent = 0; sent < message.size(); sent += piece) {
            peer.write(message.sliced(sent, std::min(piece, message.size() - sent)));
            QVERIFY(QTest::qWaitFor([&] { return peer.bytesToWrite() == 0; }, patience));
        }

        TransmissionParser answers;
        QList<ServerCommand> commands;
        QVERIFY(QTest::qWaitFor([&] { return !(commands += answers.feed(readAvailable(peer))).isEmpty(); },
                                patience));
        QCOMPARE(commands.front().commandName() + u' ' + commands.front().id().name(), "Accepted A");
    }

    void theSystemNamesTheAccount_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("IPv4") << "127.0.0.1";
        QTest::newRow("IPv6") << "::1";
    }

    void theSystemNamesTheAccount()
    {
        QFETCH(QString, host);
        QTcpServer server;
        if (!server.listen(QHostAddress(host)))
            QSKIP("This machine lacks that loopback address.");
        QTcpSocket peer;
        peer.connectToHost(server.serverAddress(), server.serverPort());
        QVERIFY(server.waitForNewConnection(patience));
        const QTcpSocket* const accepted = server.nextPendingConnection();

        // Both ends belong to this process, so the account found for the peer has to match its
        // effective user id and not the next one.
        QVERIFY(Account::ofPeer(*accepted).mayReach(Account(geteuid())));
        QVERIFY(!Account::ofPeer(*accepted).mayReach(Account(geteuid() + 1)));

        // Hanging up before the check must not make a peer root, or a trusted remote one.
        peer.abort();
        QVERIFY(!Account::ofPeer(*accepted).mayReach(Account(0)));
    }

    void dropsAPeerThatSendsTooMuch()
    {
        Broker broker;
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer bystander(broker);
        Peer flooder(broker);

        // The transmission has no end tag, so its size alone has to end the connection. The
        // flooder has no name registered, hence the bystander hears nothing.
        flooder.socket.write("<_t>" + QByteArray(2 * TransmissionParser::maximumSize, 'x'));
        QTRY_COMPARE_WITH_TIMEOUT(flooder.socket.state(), QAbstractSocket::UnconnectedState, patience);
        QCOMPARE(bystander.heard(), QStringList());
    }

    void dropsAPeerThatNeverReads()
    {
        Broker broker;
        QVERIFY(broker.listen(QHostAddress::LocalHost, 0));
        Peer talker(broker);

        QTcpSocket deaf;
        // Qt then takes one byte at a time from the system and nobody fetches it, so the system's
        // buffers fill up and the broker's data gets stuck.
        deaf.setReadBufferSize(1);
        deaf.connectToHost(QHostAddress::LocalHost, broker.port());
        deaf.write(encodeTransmission({ServerCommand(ApplicationId("Deaf"), REQUEST)}));
        // The first byte shows that the broker has answered, so "Deaf" is registered before the
        // flood and its end will be announced.
        QTRY_VERIFY_WITH_TIMEOUT(deaf.bytesAvailable() > 0, patience);

        // The system's own buffers take some megabytes first.
        const QString bulk(200'000, u'x');
        bool dropped = false;
        for (int i = 0; i < 500 && !dropped; ++i) {
            // The broker passes the bulk on to the deaf peer. The loop gives up after 500 rounds,
            // or 100 million characters; heard() in each round waits until the broker has handled
            // the command.
            talker.send(SEND_GEOMETRY, "A", {bulk});
            dropped = talker.heard().contains("Killed Deaf");
        }
        QVERIFY(dropped);
    }
};

// Runs with a QCoreApplication, which gives the sockets an event loop without needing a display.
QTEST_GUILESS_MAIN(BrokerTest)
#include "BrokerTest.moc"

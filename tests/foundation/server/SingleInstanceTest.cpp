#include "foundation/Console.h"
#include "foundation/CustomProcess.h"
#include "foundation/server/ApplicationManager.h"
#include "support/TestApplication.h"

#include <QTest>
#include <QThread>

#include <csignal>

using namespace Server;

namespace {

constexpr int patience = 60'000;

/// When this is set, the test program runs as one instance of an application.
constexpr const char* instanceVariable = "QUORLEND_TEST_INSTANCE";

/// How many milliseconds such an instance waits for a verdict, if not for ever.
constexpr const char* timeoutVariable = "QUORLEND_TEST_TIMEOUT";

/// Prints each command that reaches it, with its files.
class ReportingApplication : public TestApplication
{
public:
    using TestApplication::TestApplication;

protected:
    bool _processCommand(const ServerCommand& command) override
    {
        const ServerCommand::CommandType type = command.command();
        if (type == ServerCommand::IDENTIFY || type == ServerCommand::KILLED)
            return false;

        const QStringList files = commandLineParser(command.arguments()).orphans();
        Console::print((QStringList{command.commandName()} + files).join(u' ') + u';');

        // A real application now asks its user, who may take any time to answer: about the files that it is
        // handed, or about those that it shows itself, as one that is not there, once it has made its window
        // without serving anything meanwhile.
        const bool showsFiles = !commandLineParser(_arguments()).orphans().isEmpty();
        if (type == ServerCommand::ACCEPTED && showsFiles)
            QThread::msleep(500);
        if (type == ServerCommand::RAISE || (type == ServerCommand::ACCEPTED && showsFiles))
            QEventLoop().exec();
        return TestApplication::_processCommand(command);
    }
};

/// A real process, whose verdicts never come from a timeout.
class Instance
{
public:
    explicit Instance(quint16 port, const QStringList& arguments = {}, const QString& display = ":0",
                      int timeout = 2 * patience)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(instanceVariable, "1");
        environment.insert(timeoutVariable, QString::number(timeout));
        environment.insert("DISPLAY", display);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

        const QStringList call{QCoreApplication::applicationFilePath(), "--server-port",
                               QString::number(port)};
        m_process.start(call + arguments);
    }

    /// Waits for the next command that the instance reports, while this process goes on serving.
    QString next()
    {
        (void)QTest::qWaitFor(
            [this] {
                m_output += m_process.readAll();
                return m_output.contains(';') || m_process.state() == QProcess::NotRunning;
            },
            patience);

        const qsizetype length = m_output.indexOf(';') + 1;
        const QString report = QString::fromUtf8(m_output.left(length)).remove(u';');
        m_output.remove(0, length);
        return report;
    }

    /// Waits for the instance to end of its own accord.
    bool ends()
    {
        m_process.waitForFinished(patience);
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

    /// Returns the commands reported since the last call, without waiting.
    QStringList reported()
    {
        m_output += m_process.readAll();
        const qsizetype length = m_output.lastIndexOf(';') + 1;
        QStringList reports = QString::fromUtf8(m_output.left(length)).split(u';', Qt::SkipEmptyParts);
        m_output.remove(0, length);
        return reports;
    }

    [[nodiscard]] bool runs() const { return m_process.state() == QProcess::Running; }

    void crash() { m_process.kill(); }

    void signal(int number) const { ::kill(static_cast<pid_t>(m_process.processId()), number); }

private:
    CustomProcess m_process;
    QByteArray m_output;
};

/// A server that lets every instance run, as one that was too slow to answer in time would.
class Pushover : public QObject
{
public:
    explicit Pushover(quint16 port)
    {
        m_server.listen(QHostAddress::LocalHost, port);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            auto* const client = new Client(this, m_server.nextPendingConnection());
            connect(client, &Client::commandAvailable, client, [client](const ServerCommand& command) {
                if (command.command() == ServerCommand::REQUEST)
                    client->sendCommand(ServerCommand(command.id(), ServerCommand::ACCEPTED));
            });
        });
    }

    /// Hangs up on everybody and stops listening, so that they must elect a new server.
    void quit()
    {
        m_server.close();
        for (Client* client : findChildren<Client*>())
            client->socket().abort();
    }

private:
    QTcpServer m_server;
};

/// Asks the server on @p port how many instances of the test it knows, which tells that an election is over.
qsizetype registeredAt(quint16 port)
{
    QTcpSocket socket;
    Client client(nullptr, &socket);
    QStringList registered;
    int answers = 0;
    QObject::connect(&client, &Client::commandAvailable, &client, [&](const ServerCommand& command) {
        if (command.command() == ServerCommand::SERVER)
            ++answers;
        else if (command.command() == ServerCommand::IDENTIFY && answers == 1 &&
                 command.id().name() == "Test")
            registered.append(command.id().user());
    });
    socket.connectToHost(QHostAddress::LocalHost, port);

    // Each question is answered with the server's name and a list. The second answer ends the first list.
    for (int i = 0; i < 2; ++i)
        client.sendCommand(ServerCommand(ApplicationId("Probe"), ServerCommand::IDENTIFY));
    const auto hasAnswered = [&] {
        return answers == 2 || socket.state() == QAbstractSocket::UnconnectedState;
    };
    return QTest::qWaitFor(hasAnswered, patience) && answers == 2 ? registered.size() : 0;
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        m_port = probe.serverPort();
    }

    void laterStartsHandOverTheirFiles()
    {
        Instance first(m_port);
        QCOMPARE(first.next(), "Accepted");

        for (const QString file : {"/a=b é日本.txt", "/while the first question is open"}) {
            Instance later(m_port, {file});
            QCOMPARE(later.next(), "Denied");
            QVERIFY(later.ends());
            QCOMPARE(first.next(), "Raise " + file);
        }
    }

    void replaceTakesOverAndServes()
    {
        Instance first(m_port);
        QCOMPARE(first.next(), "Accepted");

        Instance second(m_port, {"--replace"});
        QCOMPARE(second.next(), "Accepted");
        QCOMPARE(first.next(), "Abort");
        QVERIFY(first.ends());
        QTRY_COMPARE_WITH_TIMEOUT(registeredAt(m_port), 1, patience);

        Instance third(m_port, {"/file"});
        QCOMPARE(third.next(), "Denied");
        QCOMPARE(second.next(), "Raise /file");
    }

    void abortEndsBoth()
    {
        Instance lonely(m_port, {"--abort"});
        QCOMPARE(lonely.next(), "Denied");
        QVERIFY(lonely.ends());

        Instance first(m_port);
        QCOMPARE(first.next(), "Accepted");
        Instance second(m_port, {"-q"});
        QCOMPARE(first.next(), "Abort");
        QCOMPARE(second.next(), "Denied");
        QVERIFY(first.ends() && second.ends());
        QCOMPARE(second.next(), "");
    }

    void abortAndReplaceReachAWindowThatTheServerWasTooSlowFor_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("abort") << "--abort"
                               << "Denied";
        QTest::newRow("replace") << "--replace"
                                 << "Accepted";
    }

    void abortAndReplaceReachAWindowThatTheServerWasTooSlowFor()
    {
        QFETCH(QString, flag);
        QFETCH(QString, verdict);
        Instance server(m_port);
        QCOMPARE(server.next(), "Accepted");

        // The file is shown in the window of the one that asked for it, and nobody is asked about it again.
        server.signal(SIGSTOP);
        Instance alone(m_port, {"/file"}, ":0", 100);
        QCOMPARE(alone.next(), "Accepted");
        server.signal(SIGCONT);
        QTRY_COMPARE_WITH_TIMEOUT(registeredAt(m_port), 2, patience);

        Instance later(m_port, {flag});
        QCOMPARE(later.next(), verdict);
        QCOMPARE(server.next(), "Abort");
        QCOMPARE(alone.next(), "Abort");
        QVERIFY(server.ends() && alone.ends());
    }

    void survivorsElectANewServer()
    {
        Instance server(m_port);
        QCOMPARE(server.next(), "Accepted");
        Instance left(m_port, {}, ":1");
        Instance right(m_port, {}, ":2");
        QCOMPARE(left.next(), "Accepted");
        QCOMPARE(right.next(), "Accepted");

        server.crash();
        QTRY_COMPARE_WITH_TIMEOUT(registeredAt(m_port), 2, patience);

        Instance laterLeft(m_port, {"/left"}, ":1");
        Instance laterRight(m_port, {"/right"}, ":2");
        QCOMPARE(left.next(), "Raise /left");
        QCOMPARE(right.next(), "Raise /right");
        QVERIFY(laterLeft.ends() && laterRight.ends());
    }

    void windowsOutliveTheirServer()
    {
        Pushover slowServer(m_port);
        Instance left(m_port);
        Instance right(m_port);
        QCOMPARE(left.next(), "Accepted");
        QCOMPARE(right.next(), "Accepted");

        // Both run with one identity. Whichever the new server takes for it, the other one goes on too.
        slowServer.quit();
        QTRY_VERIFY_WITH_TIMEOUT(registeredAt(m_port) > 0, patience);
        Instance later(m_port, {"/file"});
        QCOMPARE(later.next(), "Denied");
        QVERIFY(later.ends());

        QStringList reports;
        QTRY_VERIFY_WITH_TIMEOUT(!(reports += left.reported() + right.reported()).isEmpty(), patience);
        QCOMPARE(reports.join(", "), "Raise /file");
        QVERIFY(left.runs() && right.runs());
    }

    void thereIsAlwaysAVerdict_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hangsUp");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("silent program") << QStringList() << false << "Accepted";
        QTest::newRow("program that hangs up") << QStringList() << true << "Accepted";
        QTest::newRow("invalid host") << QStringList{"--server-host", "no address"} << false << "Accepted";
        QTest::newRow("unreachable host")
            << QStringList{"--server-host", "255.255.255.255"} << false << "Accepted";
        QTest::newRow("nothing to abort") << QStringList{"--abort"} << true << "Denied";
    }

    void thereIsAlwaysAVerdict()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, hangsUp);
        QFETCH(QString, verdict);
        const TestApplication restoresTheOptions;
        OptionStore::get().set("SERVER_TIMEOUT_DELAY", hangsUp ? 2 * patience : 50);

        QTcpServer foreign;
        QVERIFY(foreign.listen(QHostAddress::LocalHost));
        if (hangsUp)
            connect(&foreign, &QTcpServer::newConnection, this,
                    [&] { foreign.nextPendingConnection()->close(); });

        ApplicationManager manager;
        QStringList verdicts;
        connect(&manager, &ApplicationManager::commandRecieved, this,
                [&](const ServerCommand& command) { verdicts.append(command.commandName()); });
        manager.initialize(QStringList{"test", "--server-port", QString::number(foreign.serverPort())} +
                           arguments);

        // Before the event loop runs, an application could not act on a "Denied".
        QCOMPARE(verdicts, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(verdicts, QStringList{verdict}, patience);
        QVERIFY(manager.state() != ApplicationManager::AWAITING_REPLY);
    }

    void aPortThatIsNoneIsNeitherStoredNorUsed()
    {
        const TestApplication restoresTheOptions;
        Options& options = OptionStore::get();
        options.set("SERVER_PORT", 0); // As earlier versions stored "--server-port abc".

        ApplicationManager manager;
        manager.initialize(QStringList{"test", "--server-host", "no address", "--server-port", "70000"});
        QCOMPARE(manager.port(), 8090);
        QCOMPARE(options.text("SERVER_PORT"), "0");
    }

private:
    quint16 m_port = 0;
};

int main(int argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    if (!qEnvironmentVariableIsSet(instanceVariable)) {
        SingleInstanceTest test;
        return QTest::qExec(&test, argc, argv);
    }

    ReportingApplication application(CommandLineArguments(argc, argv));
    OptionStore::get().set("SERVER_TIMEOUT_DELAY", qEnvironmentVariableIntValue(timeoutVariable));
    return application.initApplicationManager() ? QCoreApplication::exec() : 1;
}

#include "SingleInstanceTest.moc"

#pragma once

#include "foundation/CommandLineArguments.h"
#include "foundation/Counter.h"
#include "foundation/XmlOption.h"
#include "foundation/server/ApplicationId.h"

#include <QCoreApplication>

namespace Server {

/// A message between instances of the program, about the instance with a given identity.
class ServerCommand : private Counter
{
    Q_DECLARE_TR_FUNCTIONS(Server::ServerCommand)

public:
    static constexpr QLatin1String tag{"c"};

    /// The numbers travel between instances, which may be of different versions.
    enum CommandType : uint
    {
        NONE = 0,
        ACCEPTED = 1, ///< The newcomer may run.
        ALIVE = 2,    ///< The running instance has received "Raise".
        DENIED = 3,   ///< The newcomer must end.
        ABORT = 4,    ///< The running instance must end.
        IDENTIFY = 5, ///< Asks the server who runs; from the server, names one who does.
        SERVER = 6,   ///< Names the instance that serves.
        KILLED = 7,   ///< An instance has ended.
        RAISE = 8,    ///< The running instance should show itself and open the arguments.
        REQUEST = 9,  ///< A newcomer asks whether it may run.
        UNLOCK = 10,  ///< The server should forget who runs.
        REQUEST_GEOMETRY = 11,
        SEND_GEOMETRY = 12,
        OPTION = 13
    };

    explicit ServerCommand(const ApplicationId& id = ApplicationId(), CommandType type = NONE);
    /// What it does not know goes to reportUnknown().
    explicit ServerCommand(const QDomElement& element, QString* unknown = nullptr);

    [[nodiscard]] QDomElement domElement(QDomDocument& document) const;

    [[nodiscard]] CommandType command() const { return m_type; }
    void setCommand(CommandType type) { m_type = type; }
    [[nodiscard]] QString commandName() const;

    [[nodiscard]] const ApplicationId& id() const { return m_id; }
    void setId(const ApplicationId& id) { m_id = id; }

    [[nodiscard]] const CommandLineArguments& arguments() const { return m_arguments; }
    void setArguments(const CommandLineArguments& arguments) { m_arguments = arguments; }

    /// Returns the payload of an `OPTION` command.
    [[nodiscard]] const XmlOption& option() const { return m_option; }
    void setOption(const XmlOption& option) { m_option = option; }

    /// Returns the number of the Client that received the command. It is never sent.
    [[nodiscard]] int clientId() const { return m_clientId; }
    ServerCommand& setClientId(int clientId);

private:
    int m_clientId = 0;
    ApplicationId m_id;
    CommandType m_type;
    CommandLineArguments m_arguments;
    XmlOption m_option;
};

} // namespace Server

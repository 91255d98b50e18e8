#pragma once

#include "foundation/CommandLineArguments.h"
#include "foundation/CommandLineParser.h"
#include "foundation/server/ServerCommand.h"

#include <QObject>

#include <memory>

namespace Server {
class ApplicationManager;
}

/// The part of the application object that needs no screen. It answers "--help" and "--version", finds
/// out whether this process is the one to show a window, and writes the options when it goes.
class BaseCoreApplication : public QObject
{
    Q_OBJECT

public:
    explicit BaseCoreApplication(QObject* parent = nullptr, const CommandLineArguments& arguments = {});
    ~BaseCoreApplication() override;

    /// Returns whether @p arguments may lead to a window. The help, the version, a refused command line
    /// and "--abort" alone never do, so that they need no display: where there is none, as over a remote
    /// shell, Qt's window system would end the process at its start. It knows the switches of this layer
    /// and of the server, which are all that decide.
    [[nodiscard]] static bool mayShowWindow(const CommandLineArguments& arguments);

    /// Acts on the command line, and returns whether the event loop should run. realizeWidget() is
    /// called at once for "--no-server", else when this instance has been accepted.
    virtual bool initApplicationManager();

    /// Returns what the process should exit with: not 0 when the command line was refused, or when the
    /// answer to it could not be written.
    [[nodiscard]] int exitCode() const { return m_exitCode; }

    /// Returns true the first time only. An override calls it first, and then builds its windows.
    virtual bool realizeWidget();

    /// Who asks the program to end: somebody at its window, or a signal or another instance, which waits
    /// for no answer.
    enum class QuitRequest
    {
        FromUser,
        FromOutside
    };

    /// Ends the event loop. An override may first let work end that must not be cut short.
    virtual void requestQuit(QuitRequest request);

    /// Saves all that the end of the program saves, for an end that may be long in coming, or never come in
    /// good order. The end saves once more.
    void saveAhead();

    /// Makes an end by exit() that the program did not choose save as saveAhead() does, and then end at once
    /// with the status that exit() was given: Qt's window system ends the process so from its event loop
    /// when the display goes away. Called once the windows run; the savers only put data into the resource
    /// file, which is safe without a display.
    void saveAtUnchosenExit();

    /// Prints the help on standard output.
    virtual void usage() const = 0;

    /// Returns a parser that knows this layer's switches and has parsed @p arguments, if there are any.
    /// An override asks for it without arguments, adds its own group, and then parses.
    [[nodiscard]] virtual CommandLineParser commandLineParser(const CommandLineArguments& arguments = {},
                                                              bool ignoreWarnings = true) const;

    [[nodiscard]] virtual QString applicationName() const = 0;
    [[nodiscard]] virtual QString applicationVersion() const = 0;

    /// Returns what is shown in parentheses after the version, if anything.
    [[nodiscard]] virtual QString versionDetail() const = 0;

    [[nodiscard]] bool hasApplicationManager() const { return m_applicationManager != nullptr; }
    [[nodiscard]] Server::ApplicationManager& applicationManager() const { return *m_applicationManager; }

    /// These send a command to the other instances; without a manager they do nothing.
    void sendServerCommand(Server::ServerCommand::CommandType type);
    void sendServerCommand(const Server::ServerCommand& command);

signals:
    /// Asks everybody to put their state into the options, which are about to be written.
    void saveConfiguration();

    /// Asks everybody who hands their state to the resource file as the program ends to do so now: see
    /// Singleton::followSaving().
    void savingAhead();

    /// Tells everybody to read their options again.
    void configurationChanged();

protected:
    /// Handles the verdicts "Accepted", "Denied" and "Abort". Returns false for any other command.
    virtual bool _processCommand(const Server::ServerCommand& command);

    [[nodiscard]] const CommandLineArguments& _arguments() const { return m_arguments; }
    void _setArguments(const CommandLineArguments& arguments) { m_arguments = arguments; }

    /// Prints the head of the help: how the program @p name is called.
    static void _usage(const QString& name, const QString& options);

private:
    /// Returns a parser that knows the switches of this layer and of the server.
    [[nodiscard]] static CommandLineParser _parser();

    void _printVersion() const;

    /// Makes the exit code tell when the help or the version could not be written.
    void _checkAnswer();
    void _updateConfiguration();

    /// The exit code of a command line that is refused, as other programs use it.
    static constexpr int invalidArguments = 2;

    /// The exit code of an answer that standard output did not take.
    static constexpr int unwrittenAnswer = 1;

    std::unique_ptr<Server::ApplicationManager> m_applicationManager;
    CommandLineArguments m_arguments;
    bool m_realized = false;
    int m_exitCode = 0;
};

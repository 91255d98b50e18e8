/*
 * Takes a program from its command line to its last save, without needing a window.
 * initApplicationManager() answers or refuses the command line, realizes the widget at once, or
 * creates the manager, whose verdicts reach _processCommand() and either realize the widget or end
 * the event loop. The state is saved by the destructor, by saveAhead(), or by an exit handler that
 * calls saveAhead(). The pointer `unsaved` links that handler to the object and is cleared as soon
 * as either begins the final save.
 */
#include "foundation/BaseCoreApplication.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/server/ApplicationManager.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <utility>

using Server::ApplicationManager;
using Server::ServerCommand;

namespace {

/// The application that an exit() may end before it has saved; null once its end has begun.
BaseCoreApplication* unsaved = nullptr;

void saveAtExit(int status, void* /*unused*/)
{
    // Only an exit() from within the event loop of the window's thread comes unchosen: the end of main()
    // has saved by then, and another thread must not touch what the window's thread owns.
    const QCoreApplication* qt = QCoreApplication::instance();
    // The test for an instance must precede qt->thread(). The loop level is 0 before the event
    // loop starts and after it returns, so an exit() at those times goes on as usual.
    if (!unsaved || !qt || QThread::currentThread() != qt->thread() ||
        QThread::currentThread()->loopLevel() == 0)
        return;
    DebugOutput::write("saveAtExit - the process ends by exit() within its event loop.\n");
    // The pointer is cleared before the call, so that nothing reached from saveAhead() can start
    // this save again.
    std::exchange(unsaved, nullptr)->saveAhead();

    // The worker threads still run, and the rest of exit() would destroy static objects that they use.
    std::fflush(nullptr);
    // _Exit() runs no further exit handlers or static destructors and need not flush the standard
    // streams, hence the fflush() before it.
    std::_Exit(status);
}

} // namespace

BaseCoreApplication::BaseCoreApplication(QObject* parent, const CommandLineArguments& arguments)
    : QObject(parent), m_arguments(arguments)
{
    DebugOutput::write("BaseCoreApplication::BaseCoreApplication.\n");
    // Receivers connected later run after this one, so the new debug level already holds for them.
    connect(this, &BaseCoreApplication::configurationChanged, this,
            &BaseCoreApplication::_updateConfiguration);
}

BaseCoreApplication::~BaseCoreApplication()
{
    DebugOutput::write("BaseCoreApplication::~BaseCoreApplication.\n");
    // This comes before the saving, so that an exit() from now on does not call saveAhead() on an
    // object that is being destroyed.
    if (unsaved == this)
        unsaved = nullptr;
    // A command line that is refused changes nothing.
    if (m_exitCode == invalidArguments)
        return;
    // Receivers must do their work within the emit: a queued one would run after the options are
    // written.
    emit saveConfiguration();
    OptionStore::write();

    // What is written later goes to the file at once.
    ResourceFile::release();
}

bool BaseCoreApplication::mayShowWindow(const CommandLineArguments& arguments)
{
    // Being static, this cannot ask an override of commandLineParser(). A switch added by a
    // derived class is unknown to this parser and skipped without a warning. With none of the
    // switches named below, the last term alone makes the result true.
    CommandLineParser parser = _parser();
    parser.parse(arguments, true);
    if (parser.hasFlag("--help") || parser.hasFlag("--version") ||
        !ApplicationManager::argumentError(parser).isEmpty())
        return false;

    // Alone, "--abort" is denied a window whether an instance runs or not; "--replace" takes that
    // instance's place.
    return parser.hasFlag("--no-server") || parser.hasFlag("--replace") || !parser.hasFlag("--abort");
}

bool BaseCoreApplication::initApplicationManager()
{
    DebugOutput::trace(1,
                       "BaseCoreApplication::initApplicationManager - arguments: ", m_arguments.join(u' '));
    // With "--no-server" there is no manager, so a second call gets past this test and relies on
    // realizeWidget() to know that it has already run.
    if (m_applicationManager)
        return true;

    // The constructor could not do this, since applicationName() is pure virtual.
    QCoreApplication::setApplicationName(applicationName());

    const CommandLineParser parser = commandLineParser(m_arguments, true);
    // The order decides: the help wins over the version, and both win over an argument error.
    // "--help" beside a bad argument therefore exits with 0, provided the help could be written.
    if (parser.hasFlag("--help")) {
        usage();
        _checkAnswer();
        return false;
    }
    if (parser.hasFlag("--version")) {
        _printVersion();
        _checkAnswer();
        return false;
    }
    if (const QString error = ApplicationManager::argumentError(parser); !error.isEmpty()) {
        Console::printError(applicationName().toLower() + ": " + error + u'\n');
        // This code also tells the destructor to leave the options unsaved.
        m_exitCode = invalidArguments;
        return false;
    }
    if (parser.hasFlag("--no-server")) {
        realizeWidget();
        return true;
    }

    m_applicationManager = std::make_unique<ApplicationManager>();
    m_applicationManager->setApplicationName(applicationName());
    // Connected before initialize(), so that a verdict given during that call is not missed.
    connect(m_applicationManager.get(), &ApplicationManager::commandRecieved, this,
            &BaseCoreApplication::_processCommand);
    m_applicationManager->initialize(m_arguments);
    return true;
}

bool BaseCoreApplication::realizeWidget()
{
    DebugOutput::write("BaseCoreApplication::realizeWidget.\n");
    return !std::exchange(m_realized, true);
}

void BaseCoreApplication::requestQuit(QuitRequest)
{
    // Not quit(), which first closes the windows and lets any of them refuse.
    QCoreApplication::exit(0);
}

// Unlike the destructor, this does not release the resource file, since the program may go on and
// save again.
void BaseCoreApplication::saveAhead()
{
    DebugOutput::write("BaseCoreApplication::saveAhead.\n");
    emit savingAhead();
    emit saveConfiguration();
    OptionStore::write();
}

void BaseCoreApplication::saveAtUnchosenExit()
{
    // The static makes the registration happen once per process, however often this is called.
    // on_exit() is used because it passes the exit status to its handler, which atexit() does not.
    // If it fails, `unsaved` is left alone.
    static const bool registered = ::on_exit(saveAtExit, nullptr) == 0;
    if (registered)
        unsaved = this;
}

CommandLineParser BaseCoreApplication::commandLineParser(const CommandLineArguments& arguments,
                                                         bool ignoreWarnings) const
{
    DebugOutput::write("BaseCoreApplication::commandLineParser\n");
    CommandLineParser parser = _parser();
    if (!arguments.isEmpty())
        parser.parse(arguments, ignoreWarnings);
    return parser;
}

void BaseCoreApplication::sendServerCommand(ServerCommand::CommandType type)
{
    if (m_applicationManager)
        sendServerCommand(ServerCommand(m_applicationManager->id(), type));
}

void BaseCoreApplication::sendServerCommand(const ServerCommand& command)
{
    DebugOutput::write("BaseCoreApplication::sendServerCommand.\n");
    if (m_applicationManager)
        m_applicationManager->client().sendCommand(command);
}

bool BaseCoreApplication::_processCommand(const ServerCommand& command)
{
    DebugOutput::trace(1, "BaseCoreApplication::_processCommand: ", command.commandName());
    switch (command.command()) {
    case ServerCommand::ACCEPTED:
        realizeWidget();
        return true;
    case ServerCommand::DENIED:
        // A denied instance leaves the loop directly, while "Abort" below goes through the virtual
        // requestQuit(), where an override may let work end first.
        QCoreApplication::exit(0);
        return true;
    case ServerCommand::ABORT:
        requestQuit(QuitRequest::FromOutside);
        return true;
    default:
        return false;
    }
}

CommandLineParser BaseCoreApplication::_parser()
{
    using Tag = CommandLineParser::Tag;
    CommandLineParser parser = ApplicationManager::commandLineParser();
    // Flags land in the group that is current, so the title must be set before they are
    // registered.
    parser.setGroup(CommandLineParser::applicationGroupName);
    parser.registerFlag(Tag("--help", "-h"), tr("print this help and exit"));
    parser.registerFlag(Tag("--version", "-v"), tr("print application version and exits"));
    return parser;
}

void BaseCoreApplication::_usage(const QString& name, const QString& options)
{
    Console::print(QString("%1\n  %2 %3\n").arg(tr("Usage: "), name, options));
}

void BaseCoreApplication::_printVersion() const
{
    const QString detail = versionDetail();
    // A single arg() call fills the four places in one pass, so a "%1" inside a name or detail
    // stays as it is.
    Console::print(QString("Qt: %1\n%2: %3%4\n")
                       .arg(qVersion(), applicationName(), applicationVersion(),
                            detail.isEmpty() ? QString() : " (" + detail + u')'));
}

// Must follow the printing whose error it collects. The complaint goes out by printError(), as
// standard output is what failed.
void BaseCoreApplication::_checkAnswer()
{
    // Standard output may be a full disk, or closed: whoever asked then has no answer.
    if (const int error = Console::takeOutputError(); error != 0) {
        Console::printError(applicationName().toLower() + ": " +
                            tr("cannot write the answer to standard output: %1").arg(qt_error_string(error)) +
                            u'\n');
        m_exitCode = unwrittenAnswer;
    }
}

void BaseCoreApplication::_updateConfiguration()
{
    DebugOutput::write("BaseCoreApplication::_updateConfiguration.\n");
    // The message before this line is subject to the old level, the one after it to the new.
    DebugOutput::setLevel(OptionStore::get().get<int>("DEBUG_LEVEL"));
    DebugOutput::write("BaseCoreApplication::_updateConfiguration - done.\n");
}

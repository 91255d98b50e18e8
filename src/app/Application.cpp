/*
 * Starts the program's parts in order, answers commands from later starts and passes quitting and
 * the busy state on to the window. initApplicationManager() prepares the arguments first;
 * realizeWidget() then builds the scratch file monitor, the recent files, the main window and the
 * Shutdown object. Until that has happened their pointers are null, which requestQuit() and
 * _processCommand() check, while busy(), idle() and _configuration() rely on the window or the
 * list being there.
 */
#include "app/Application.h"

#include "app/ConfigurationDialog.h"
#include "app/InterruptSignals.h"
#include "app/MainWindow.h"
#include "app/Shutdown.h"
#include "cvs/CommentFiles.h"
#include "files/XmlFileList.h"
#include "foundation/DebugOutput.h"
#include "foundation/Util.h"
#include "foundation/server/ApplicationManager.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "navigation/ScratchFileMonitor.h"

#include <QApplication>

Application::Application(const CommandLineArguments& arguments)
    : BaseApplication(nullptr, arguments), Counter("Application")
{}

Application::~Application() = default;

bool Application::initApplicationManager()
{
    DebugOutput::write("Application::initApplicationManager.\n");

    // The normal form leaves out an option that could not take its value, which has to be refused.
    CommandLineParser parser = commandLineParser(_arguments());
    // Arguments with an error are passed on unchanged, so that the base class still sees what was
    // wrong with them.
    if (Server::ApplicationManager::argumentError(parser).isEmpty()) {
        for (QString& orphan : parser.orphans())
            orphan = File(orphan).expand();
        _setArguments(parser.arguments());
    }

    return BaseApplication::initApplicationManager();
}

bool Application::realizeWidget()
{
    DebugOutput::write("Application::realizeWidget.\n");
    if (!BaseApplication::realizeWidget())
        return false;

    // Those of an instance that died, or left a commit to finish by itself.
    CommentFiles::removeLeftOvers();
    // Has to exist before the main window, whose constructor connects the revision frame's cvs
    // interface to it.
    m_scratchFileMonitor = new ScratchFileMonitor(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        // SIGTERM and SIGHUP leave the scratch files in place. SIGINT does not count as
        // terminating, so they are deleted then, as on an ordinary exit.
        if (!InterruptSignals::isTerminating())
            m_scratchFileMonitor->deleteScratchFiles();
    });

    m_recentFiles = std::make_unique<XmlFileList>();
    m_recentFiles->setCheck(true);

    m_mainWindow = std::make_unique<MainWindow>(*this);
    m_mainWindow->centerOnDesktop();
    m_mainWindow->setWindowTitle(applicationName());
    m_mainWindow->show();
    m_shutdown = new Shutdown(*m_mainWindow, *this);

    // A name of nothing that is there is refused, and the window shows where the program was started instead.
    const QString file = commandLineParser(_arguments()).orphans().value(0, Util::workingDirectory());
    // The comparison keeps a working directory that was itself refused from being tried, and
    // reported, a second time.
    if (!m_mainWindow->open(FileRecord(file)) && file != Util::workingDirectory())
        m_mainWindow->open(FileRecord(Util::workingDirectory()));

    emit configurationChanged();
    saveAtUnchosenExit();
    return true;
}

void Application::usage() const
{
    _usage("quorlend", tr("[options] [file]"));
    commandLineParser().usage();
}

void Application::requestQuit(QuitRequest request)
{
    if (m_shutdown)
        m_shutdown->request(request);
    else
        BaseApplication::requestQuit(request);
}

QString Application::applicationVersion() const
{
    return QUORLEND_VERSION;
}

QIcon Application::applicationIcon() const
{
    return IconEngine::get(IconNames::program);
}

void Application::busy()
{
    // Commands of both frames may overlap, so only the step from 0 to 1 starts the indicator. With
    // two running, the first idle() takes the count from 2 to 1 and the indicator goes on turning.
    if (m_busyCount++ == 0)
        m_mainWindow->busy();
}

void Application::idle()
{
    // Stops at 0, because a count of -1 would make the next busy() miss its test for 0 and leave
    // the indicator still.
    m_busyCount = std::max(m_busyCount - 1, 0);
    if (m_busyCount == 0)
        m_mainWindow->idle();
}

void Application::_configuration()
{
    DebugOutput::write("Application::_configuration.\n");
    // Comes before the dialog is built, as its constructor already reads the options.
    emit saveConfiguration();

    ConfigurationDialog dialog(nullptr, *m_recentFiles);
    connect(&dialog, &ConfigurationDialog::configurationChanged, this, &Application::configurationChanged);
    connect(&dialog, &ConfigurationDialog::clearCache, mainWindow(), &MainWindow::clearCache);
    dialog.centerOnWidget(QApplication::activeWindow()).exec();
}

bool Application::_processCommand(const Server::ServerCommand& command)
{
    DebugOutput::write("Application::_processCommand.\n");
    if (BaseApplication::_processCommand(command))
        return true;
    if (command.command() != Server::ServerCommand::RAISE)
        return false;

    if (m_mainWindow) {
        m_mainWindow->uniconify();
        // The arguments come from another process, which made its file names absolute in
        // initApplicationManager(). Only the first file is offered, and the user is asked before
        // it opens.
        if (const QStringList files = commandLineParser(command.arguments()).orphans(); !files.isEmpty())
            m_mainWindow->offer(files.first());
    }
    return true;
}

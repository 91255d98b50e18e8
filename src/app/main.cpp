#include "app/Application.h"
#include "app/InterruptSignals.h"
#include "app/Startup.h"
#include "app/WindowSystem.h"
#include "foundation/Console.h"
#include "foundation/Singleton.h"

#include <QApplication>

#include <memory>

namespace {

/// Returns Qt's application object for this command line: one with a window system only if it may lead to
/// a window, as the help, the version or "--abort" need no display.
std::unique_ptr<QCoreApplication> qtApplication(int& argc, char** argv)
{
    if (Application::mayShowWindow(CommandLineArguments(argc, argv)))
        return WindowSystem::start(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    Startup::tuneAllocator();
    Console::holdClosedStreams();
    InterruptSignals::install();
    Startup::prepare();

    const std::unique_ptr<QCoreApplication> qt = qtApplication(argc, argv);
    InterruptSignals::connectToEventLoop();

    Application application(CommandLineArguments(argc, argv));
    Singleton::get().setApplication(&application);
    if (application.initApplicationManager())
        QCoreApplication::exec();
    return application.exitCode();
}

#include "app/Application.h"
#include "app/InterruptSignals.h"
#include "app/Startup.h"
#include "foundation/Singleton.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Startup::tuneAllocator();
    InterruptSignals::install();
    Startup::prepare();

    const QApplication qtApplication(argc, argv);
    InterruptSignals::connectToEventLoop();

    Application application(CommandLineArguments(argc, argv));
    Singleton::get().setApplication(&application);
    if (application.initApplicationManager())
        QApplication::exec();
    return application.exitCode();
}

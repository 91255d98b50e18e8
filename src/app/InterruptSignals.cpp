#include "app/InterruptSignals.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Writing to a pipe is one of the few things that a signal handler may do.
int readEnd = -1;
int writeEnd = -1;

bool terminating = false;

void onInterruptSignal(int number)
{
    const int interruptedError = errno;
    [[maybe_unused]] const auto written = ::write(writeEnd, &number, sizeof number);
    errno = interruptedError;
}

void quitOnSignal()
{
    int number = 0;
    if (::read(readEnd, &number, sizeof number) != sizeof number)
        return;

    DebugOutput::trace(1, "interrupt - Recieved signal ", number);
    // Only SIGINT comes from somebody at the terminal; the others come from a session that ends.
    terminating |= number != SIGINT;
    if (auto* application = Singleton::get().application())
        application->requestQuit(BaseCoreApplication::QuitRequest::FromOutside);
    else
        QCoreApplication::exit(0);
}

} // namespace

void InterruptSignals::install()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readEnd = ends[0];
    writeEnd = ends[1];

    std::signal(SIGINT, onInterruptSignal);
    std::signal(SIGTERM, onInterruptSignal);
    std::signal(SIGHUP, onInterruptSignal);
}

void InterruptSignals::connectToEventLoop()
{
    if (readEnd < 0)
        return;
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, quitOnSignal);
}

bool InterruptSignals::isTerminating()
{
    return terminating;
}

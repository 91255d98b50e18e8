/*
 * Receives Qt's messages once initialize() has installed Throw(), traces each to the debug
 * channel, and then decides whether it also goes to standard error. The decision rests on the
 * message type and on a mutex-guarded list of texts, which the constructor fills and
 * disableMessage() extends.
 */
#include "foundation/ErrorHandler.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"

#include <algorithm>
#include <cstdlib>

ErrorHandler::ErrorHandler()
{
    disableMessage("QSocketNotifier: invalid socket");
    disableMessage("QServerSocket: failed to bind or listen to the socket");
    disableMessage("QPixmap::resize: TODO: resize alpha data");
    disableMessage("QPainterPath::arcTo: Adding arc where a parameter is NaN, results are undefined");
    disableMessage("warning: Couldn't resolve property");
    disableMessage("QProcess: Destroyed while process is still running");
    disableMessage("QPainter::begin: Paint device returned engine == 0, type: 3");
    disableMessage("QPainter::setCompositionMode: Painter not active");
    disableMessage("QPainter::end: Painter not active, aborted");
    disableMessage("QBackingStore::flush() called with non-exposed window");
    disableMessage("QXcbClipboard: SelectionRequest too old");
}

ErrorHandler& ErrorHandler::get()
{
    // Never destroyed: Qt still has things to say while the static objects go.
    static auto* const handler = new ErrorHandler;
    return *handler;
}

void ErrorHandler::initialize()
{
    qInstallMessageHandler(&ErrorHandler::Throw);
}

void ErrorHandler::Throw(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Comes before the decisions below, so that the trace also holds the silenced messages and the
    // fatal one that ends the process.
    DebugOutput::trace(1, "ErrorHandler::Throw - ", message);
    const auto print = [&](const char* kind) {
        Console::printError(QString("ErrorHandler::Throw - %1: %2\n").arg(kind, message));
    };

    if (type == QtFatalMsg) {
        print("fatal");
        std::abort();
    }

    // A listed text silences a message that holds it anywhere, so a short entry can hide more than
    // intended. Critical and info messages are printed as "unknown".
    const auto occurs = [&](const QString& text) { return message.contains(text); };
    if (type != QtDebugMsg && std::ranges::none_of(get().disabledMessages(), occurs))
        print(type == QtWarningMsg ? "warning" : "unknown");
}

void ErrorHandler::disableMessage(const QString& text)
{
    const QMutexLocker lock(&m_mutex);
    m_disabledMessages.append(text);
}

QStringList ErrorHandler::disabledMessages() const
{
    const QMutexLocker lock(&m_mutex);
    // The copy lets Throw() search without holding the lock.
    return m_disabledMessages;
}

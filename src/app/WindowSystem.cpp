#include "app/WindowSystem.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"

#include <QMutex>

#include <cstdlib>

namespace {

/// A message of Qt's, held back while the window system starts.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QBasicMutex mutex;
bool holding = false;
QtMessageHandler usualHandler = nullptr;

QList<HeldMessage>& heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

/// Names the displays that the environment gives.
QString namedDisplays()
{
    QStringList named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            named.append(QString("%1 is \"%2\"").arg(variable, value));
    }
    return named.isEmpty() ? QString("neither DISPLAY nor WAYLAND_DISPLAY is set") : named.join(", ");
}

/// Says why there is no window system: the displays that were named, and what Qt said as it tried them.
/// Qt's own last word, which suggests to install the program again, is only traced.
[[noreturn]] void fail(const QString& fatal)
{
    DebugOutput::trace(1, "WindowSystem::start - ", fatal);
    QString text = "quorlend: cannot open a display (" + namedDisplays() + ")\n";
    for (const HeldMessage& message : heldMessages()) {
        if (message.type != QtDebugMsg && !message.text.trimmed().isEmpty())
            text += "  " + message.text.trimmed() + u'\n';
    }
    Console::printError(text);

    // Nothing is there yet that an end would save, and exit() would destroy Qt's static objects under its
    // application object that is half made.
    std::_Exit(EXIT_FAILURE);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&mutex);
    if (!holding) {
        // A thread of Qt's that was already on its way here when the start ended.
        lock.unlock();
        usualHandler(type, context, message);
        return;
    }
    if (type == QtFatalMsg)
        fail(message);
    heldMessages().append({type, context.category, message});
}

} // namespace

std::unique_ptr<QApplication> WindowSystem::start(int& argc, char** argv)
{
    holding = true;
    usualHandler = qInstallMessageHandler(holdOrFail);
    auto application = std::make_unique<QApplication>(argc, argv);

    QList<HeldMessage> said;
    {
        const QMutexLocker lock(&mutex);
        holding = false;
        said.swap(heldMessages());
    }
    qInstallMessageHandler(usualHandler);

    // A start that worked says what Qt said on the way, as it would have been said.
    for (const HeldMessage& message : said)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    return application;
}

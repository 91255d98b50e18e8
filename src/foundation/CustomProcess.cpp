#include "foundation/CustomProcess.h"

#include <QTimer>

namespace {

/// How long a child may take to clean up, in milliseconds. Asked to terminate, cvs removes its locks from
/// the repository; killed, it leaves them to block everyone.
constexpr int grace = 3000;

} // namespace

CustomProcess::CustomProcess(QObject* parent) : QProcess(parent), Counter("CustomProcess") {}

CustomProcess::~CustomProcess()
{
    if (state() == NotRunning)
        return;

    // The owner may be half destroyed by now.
    blockSignals(true);

    // QProcess kills what it believes to run.
    if (m_letGo) {
        setProcessState(NotRunning);
        return;
    }

    terminate();
    if (!waitForFinished(grace)) {
        kill();
        waitForFinished(grace);
    }
}

void CustomProcess::start(const QStringList& arguments, OpenMode mode)
{
    if (!arguments.isEmpty())
        QProcess::start(arguments.first(), arguments.mid(1), mode);
}

void CustomProcess::start(const QString& text, OpenMode mode)
{
    start(text.simplified().split(u' ', Qt::SkipEmptyParts), mode);
}

void CustomProcess::stop()
{
    if (state() == NotRunning)
        return;

    terminate();
    QTimer::singleShot(grace, this, [this, child = processId()] {
        if (processId() == child)
            kill();
    });
}

void CustomProcess::setAutoDelete()
{
    connect(this, &QProcess::finished, this, &QObject::deleteLater);

    // A child that never starts never finishes.
    connect(this, &QProcess::errorOccurred, this, [this](ProcessError error) {
        if (error == FailedToStart)
            deleteLater();
    });
}

QString CustomProcess::errorMessage(ProcessError error)
{
    switch (error) {
    case FailedToStart:
        return tr("Process failed to start");
    case Crashed:
        return tr("Process crashed");
    case Timedout:
        return tr("Process timed out");
    case ReadError:
        return tr("Process ended du to read error");
    case WriteError:
        return tr("Process ended due to write error");
    default:
        return tr("Process ended with unknown error");
    }
}

QByteArray readAvailable(QIODevice& device)
{
    return device.bytesAvailable() > 0 ? device.readAll() : QByteArray();
}

/*
 * Brings the output of write(), trace() and stream() together in _print(), which writes and
 * flushes one piece at a time to the redirection file or, without one, to stdout. One mutex covers
 * both printing and setFile(), so the file is not closed in the middle of a write.
 */
#include "foundation/DebugOutput.h"

#include "foundation/NullIODevice.h"

#include <QFile>
#include <QMutex>

#include <cstdio>

namespace {

// Neither has a destructor, so that static objects can trace to the very end.
QBasicMutex mutex;
std::FILE* redirection = nullptr;

} // namespace

/// Leads a text stream into the channel.
class DebugOutput::Device : public NullIODevice
{
protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        _print({data, size});
        return size;
    }
};

QTextStream& DebugOutput::stream(int level)
{
    // The devices come before the streams, because thread-local objects go in reverse order and a
    // QTextStream flushes into its device when destroyed.
    thread_local Device channel;
    thread_local NullIODevice nowhere;
    thread_local QTextStream shown(&channel);
    thread_local QTextStream dropped(&nowhere);
    return _shows(level) ? shown : dropped;
}

void DebugOutput::setFile(const QString& name)
{
    const QMutexLocker lock(&mutex);
    if (redirection)
        std::fclose(redirection);
    redirection = name.isEmpty() ? nullptr : std::fopen(QFile::encodeName(name).constData(), "we");
}

void DebugOutput::_print(QByteArrayView text)
{
    if (text.isEmpty())
        return;

    const QMutexLocker lock(&mutex);
    std::FILE* const output = redirection ? redirection : stdout;
    std::fwrite(text.data(), 1, text.size(), output);
    std::fflush(output);
}

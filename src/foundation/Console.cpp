#include "foundation/Console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> outputError = 0;

/// Returns 0, or the error that kept @p stream from taking @p text whole.
int write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::clearerr(stream);
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    if (std::fflush(stream) == 0 && written == std::size_t(bytes.size()))
        return 0;
    return errno != 0 ? errno : EIO;
}

} // namespace

void Console::holdClosedStreams()
{
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Opened for reading only, the stand-in refuses every write as the closed stream did.
        const int standIn = ::open("/dev/null", O_RDONLY);
        if (standIn >= 0 && standIn != stream) {
            ::dup2(standIn, stream);
            ::close(standIn);
        }
    }
}

void Console::print(const QString& text)
{
    if (const int error = write(stdout, text); error != 0) {
        int none = 0;
        outputError.compare_exchange_strong(none, error);
    }
}

void Console::printError(const QString& text)
{
    write(stderr, text);
}

int Console::takeOutputError()
{
    return outputError.exchange(0);
}

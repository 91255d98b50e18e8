#include "foundation/OutputPipe.h"

#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qsizetype readSize = 64 * 1024;

/// Lets a child write on while nobody reads. Where this fails, it only has to wait sooner.
void widenPipe([[maybe_unused]] int descriptor)
{
#ifdef F_SETPIPE_SZ
    constexpr int capacity = 256 * 1024;
    fcntl(descriptor, F_SETPIPE_SZ, capacity);
#endif
}

} // namespace

OutputPipe::OutputPipe(QObject* parent) : QObject(parent) {}

OutputPipe::~OutputPipe()
{
    m_notifier.reset();
    detachChild();
    if (m_readEnd >= 0)
        close(m_readEnd);
}

void OutputPipe::attach(QProcess& process)
{
    std::array<int, 2> ends{};
    if (m_readEnd >= 0 || pipe2(ends.data(), O_CLOEXEC) != 0)
        return;

    // QProcess opens the name for the child, which gets another descriptor of the same pipe.
    const QString childEnd = QStringLiteral("/proc/self/fd/%1").arg(ends[1]);
    if (!QFile::exists(childEnd)) {
        close(ends[0]);
        close(ends[1]);
        return;
    }

    m_readEnd = ends[0];
    m_childEnd = ends[1];
    fcntl(m_readEnd, F_SETFL, O_NONBLOCK);
    widenPipe(m_readEnd);
    process.setStandardOutputFile(childEnd);
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &OutputPipe::_read);
}

void OutputPipe::detachChild()
{
    if (m_childEnd >= 0)
        close(m_childEnd);
    m_childEnd = -1;
}

void OutputPipe::pause(std::chrono::milliseconds duration)
{
    if (!m_notifier || !m_notifier->isEnabled())
        return;

    m_notifier->setEnabled(false);
    QTimer::singleShot(duration, this, [this] { m_notifier->setEnabled(!m_ended); });
}

QByteArray OutputPipe::takeAll()
{
    std::ignore = _drain();
    QByteArray bytes;
    bytes.swap(m_buffer);
    return bytes;
}

void OutputPipe::_read()
{
    if (_drain())
        emit readyRead();
}

/// Reads what the pipe holds now, and returns whether there was anything.
bool OutputPipe::_drain()
{
    const qsizetype before = m_buffer.size();
    while (m_readEnd >= 0 && !m_ended) {
        const qsizetype start = m_buffer.size();
        m_buffer.resize(start + readSize);
        const ssize_t count = read(m_readEnd, m_buffer.data() + start, readSize);
        m_buffer.resize(start + std::max<ssize_t>(count, 0));
        if (count > 0)
            continue;
        if (count < 0 && errno == EINTR)
            continue;

        // Nothing more for now, or ever.
        if (count == 0 || errno != EAGAIN) {
            m_ended = true;
            m_notifier->setEnabled(false);
        }
        break;
    }
    return m_buffer.size() > before;
}

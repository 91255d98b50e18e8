#include "cvs/parsers/LineBuffer.h"

#include <utility>

namespace {

QString decode(QByteArrayView line)
{
    return line.isValidUtf8() ? QString::fromUtf8(line) : QString::fromLatin1(line);
}

} // namespace

QStringList LineBuffer::feed(QByteArrayView bytes)
{
    QStringList lines;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n')) {
        lines.append(decode(m_pending.append(bytes.first(end))));
        m_pending.resize(0);
        bytes = bytes.sliced(end + 1);
    }
    m_pending.append(bytes);
    return lines;
}

QStringList LineBuffer::takeRest()
{
    if (m_pending.isEmpty())
        return {};
    return {decode(std::exchange(m_pending, {}))};
}

/*
 * Holds back an unfinished line in m_pending between calls to feed(), and decodes only whole or
 * cut lines, so a character split between two reads stays intact. The caller must end with
 * takeRest() to get a last line without a line break.
 */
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
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView part = end < 0 ? bytes : bytes.first(end);
        const qsizetype room = maximumLineLength - m_pending.size();
        if (!m_dropping && part.size() > room) {
            // The cut line is returned at once, without waiting for its end. A line of exactly the
            // maximum length still fits and is not cut.
            lines.append(decode(m_pending.append(part.first(room))));
            m_pending.clear();
            m_dropping = m_hasCut = true;
        } else if (!m_dropping) {
            m_pending.append(part);
            if (end >= 0) {
                lines.append(decode(m_pending));
                m_pending.resize(0);
            }
        }

        if (end < 0)
            break;
        m_dropping = false;
        bytes = bytes.sliced(end + 1);
    }
    return lines;
}

QStringList LineBuffer::takeRest()
{
    m_dropping = false;
    if (m_pending.isEmpty())
        return {};
    return {decode(std::exchange(m_pending, {}))};
}

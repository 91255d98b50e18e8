#pragma once

#include "foundation/server/ServerCommand.h"

#include <QByteArray>
#include <QList>

namespace Server {

/// Returns @p commands as they travel: one XML document "_t", in UTF-8.
[[nodiscard]] QByteArray encodeTransmission(const QList<ServerCommand>& commands);

/// Cuts transmissions out of a byte stream, however it was split into reads. What lies between them, or
/// does not parse, is dropped.
class TransmissionParser
{
public:
    /// The most bytes of one transmission, with whatever precedes it.
    static constexpr qsizetype maximumSize = 256 * 1024;

    /// Returns the commands of the transmissions that @p bytes completes.
    [[nodiscard]] QList<ServerCommand> feed(const QByteArray& bytes);

    /// Tells whether a transmission was too large or nested too deeply. Nothing is read after one.
    [[nodiscard]] bool limitExceeded() const { return m_limitExceeded; }

    /// Returns how many transmissions have ended, whether they held commands or not.
    [[nodiscard]] qsizetype transmissionCount() const { return m_transmissionCount; }

    /// Tells whether more than blanks has come since the last transmission ended.
    [[nodiscard]] bool isMidMessage() const { return m_blanks < m_pending.size(); }

private:
    QList<ServerCommand> _parse(const QByteArray& transmission);

    /// Returns the position of @p marker in what is pending from @p from on, or -1. It searches only the
    /// bytes that no earlier search for the same marker has seen.
    qsizetype _find(QByteArrayView marker, qsizetype from);

    QByteArray m_pending;

    /// Where the start marker of the transmission under way lies in m_pending, if it has come.
    qsizetype m_start = -1;

    /// Up to where m_pending has been searched for the marker that is awaited, so that each byte is
    /// searched once however the input was split.
    qsizetype m_searched = 0;

    /// How many bytes at the start of m_pending are known to be blanks.
    qsizetype m_blanks = 0;

    qsizetype m_transmissionCount = 0;
    bool m_hasComplained = false;
    bool m_limitExceeded = false;
};

} // namespace Server

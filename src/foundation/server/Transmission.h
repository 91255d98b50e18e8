#pragma once

#include "foundation/server/Budget.h"
#include "foundation/server/ServerCommand.h"

#include <QByteArray>
#include <QList>

namespace Server {

/// Returns @p commands as they travel: one XML document "_t", in UTF-8.
[[nodiscard]] QByteArray encodeTransmission(const QList<ServerCommand>& commands);

/// Cuts transmissions out of a byte stream, however it was split into reads. What lies between them, or
/// does not parse, is dropped. Given a budget, it parses a transmission only once the budget affords it
/// whole, and none that costs more than a full budget.
class TransmissionParser
{
public:
    /// The most bytes of one transmission, with whatever precedes it.
    static constexpr qsizetype maximumSize = 256 * 1024;

    /// Returns the commands of the transmissions that @p bytes completes, as far as @p budget allows.
    /// The others wait for a later call, which may bring no bytes.
    [[nodiscard]] QList<ServerCommand> feed(const QByteArray& bytes, Budget* budget = nullptr);

    /// Tells whether a transmission was too large, too costly or nested too deeply. Nothing is read
    /// after one.
    [[nodiscard]] bool limitExceeded() const { return m_limitExceeded; }

    /// Returns what the complete transmission that waits for the budget costs, or 0.
    [[nodiscard]] double awaitedCost() const { return m_awaitedCost; }

    /// Returns how many transmissions have ended, whether they held commands or not.
    [[nodiscard]] qsizetype transmissionCount() const { return m_transmissionCount; }

    /// Tells whether more than blanks has come since the last transmission ended.
    [[nodiscard]] bool isMidMessage() const { return m_blanks < m_pending.size(); }

private:
    QList<ServerCommand> _parse(const QByteArray& transmission);

    /// Pays for the markup of @p transmission, and tells whether that could be done now.
    bool _pays(QByteArrayView transmission, Budget& budget);

    /// Forgets the first @p consumed bytes of what is pending.
    void _drop(qsizetype consumed);

    /// Returns the position of @p marker in what is pending from @p from on, or -1. It searches only the
    /// bytes that no earlier search for the same marker has seen.
    qsizetype _find(QByteArrayView marker, qsizetype from);

    QByteArray m_pending;

    /// Where the markers of the transmission under way lie in m_pending, if they have come.
    qsizetype m_start = -1;
    qsizetype m_end = -1;
    double m_awaitedCost = 0;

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

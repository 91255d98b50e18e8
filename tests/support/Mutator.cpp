/*
 * Damages copies of the samples with a few random edits each. next() and split() draw from one
 * generator with a fixed seed, so an additional call or draw shifts the cases after it. There must
 * be at least one sample to pick from.
 */
#include "support/Mutator.h"

namespace {

constexpr int defaultCaseCount = 2000;
constexpr int mostChanges = 4;
constexpr int longestSpan = 40;
constexpr int mostRepeats = 100;

enum class Change
{
    FlipBit,
    Remove,
    Truncate,
    Repeat,
    InsertWord,
    ReplaceByWord,
    InsertFromSample,
    // The number of changes rather than one of them, so it stays last; _change() draws below it.
    Count
};

} // namespace

Mutator::Mutator(QByteArrayList samples, QByteArrayList words)
    : m_samples(std::move(samples)), m_words(std::move(words))
{
    // Awkward in any format.
    m_words +=
        {QByteArray(1, '\0'), "\n", "\r", "\t", " ", "\xc3", "\xff", "😀", "-1", "99999999999999999999"};
}

int Mutator::caseCount()
{
    const int wanted = qEnvironmentVariableIntValue("QUORLEND_MUTATIONS");
    return wanted > 0 ? wanted : defaultCaseCount;
}

QByteArray Mutator::next()
{
    QByteArray bytes = _anyOf(m_samples);
    for (qsizetype left = 1 + _below(mostChanges); left > 0; --left)
        _change(bytes);
    return bytes;
}

QByteArrayList Mutator::split(const QByteArray& bytes)
{
    QByteArrayList pieces;
    // mid() stops at the end: a length of 8 drawn at offset 7 of 10 bytes gives 3, and the loop
    // ends exactly.
    for (qsizetype start = 0; start < bytes.size(); start += pieces.last().size())
        pieces.append(bytes.mid(start, 1 + _below(bytes.size())));
    return pieces;
}

void Mutator::_change(QByteArray& bytes)
{
    // May be the end itself, where insertions append and removals do nothing.
    const qsizetype place = _below(bytes.size() + 1);
    const qsizetype span = 1 + _below(longestSpan);

    switch (static_cast<Change>(_below(static_cast<int>(Change::Count)))) {
    case Change::FlipBit:
        // There is no byte to flip at the end. Elsewhere a span of 11 flips bit 3.
        if (place < bytes.size())
            bytes[place] = static_cast<char>(bytes[place] ^ (1 << span % 8));
        break;
    case Change::Remove:
        bytes.remove(place, span);
        break;
    case Change::Truncate:
        bytes.truncate(place);
        break;
    case Change::Repeat:
        bytes.insert(place, bytes.mid(place, span).repeated(1 + _below(mostRepeats)));
        break;
    case Change::InsertWord:
        bytes.insert(place, _anyOf(m_words));
        break;
    case Change::ReplaceByWord:
        // Removes 0 to 7 bytes, so a span of 8 only inserts.
        bytes.remove(place, span % 8).insert(place, _anyOf(m_words));
        break;
    default:
        const QByteArray& donor = _anyOf(m_samples);
        bytes.insert(place, donor.mid(_below(donor.size() + 1), span));
    }
}

#pragma once

#include <QByteArrayList>
#include <QRandomGenerator>

/// Makes damaged variants of valid inputs, the same ones in every run:
///
///     Mutator mutator(samples, {"<", "&#0;"});
///     for (int i = 0; i < Mutator::caseCount(); ++i)
///         parse(mutator.next());
class Mutator
{
public:
    /// @p words mean something in the format of @p samples, and are strewn into them.
    explicit Mutator(QByteArrayList samples, QByteArrayList words = {});

    /// Returns how many cases a test should try: `QUORLEND_MUTATIONS`, or else a few thousand.
    [[nodiscard]] static int caseCount();

    /// Returns one of the samples with a few changes.
    [[nodiscard]] QByteArray next();

    /// Cuts @p bytes at arbitrary places, as the reads from a pipe or a socket may.
    [[nodiscard]] QByteArrayList split(const QByteArray& bytes);

private:
    void _change(QByteArray& bytes);
    qsizetype _below(qsizetype limit) { return m_random.bounded(limit); }
    const QByteArray& _anyOf(const QByteArrayList& list) { return list[_below(list.size())]; }

    QByteArrayList m_samples;
    QByteArrayList m_words;
    QRandomGenerator m_random;
};

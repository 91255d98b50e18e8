#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <utility>

/// Lists that two instances keep in one file, each changing its own copy and writing it back.
namespace ListMerge {

/// Returns @p ours with what another instance changed in the file: the entries that it added, each after
/// the entry before it there, and without those that it removed, unless this instance added them. An entry
/// is what @p keyOf tells, the n-th of equal keys standing for the n-th entry with that key.
///
/// @p oursBefore is this instance's list as it stood when it last read or wrote the file, @p theirsBefore
/// the list that the file then held, and @p theirs the one it holds now.
template <typename List, typename KeyOf>
[[nodiscard]] List merged(const List& ours, const List& oursBefore, const List& theirs,
                          const List& theirsBefore, KeyOf keyOf)
{
    const auto keysOf = [&](const List& list) {
        QList<QString> keys;
        keys.reserve(list.size());
        QHash<QString, int> seen;
        for (const auto& entry : list) {
            const QString key = keyOf(entry);
            keys.append(key + u'\n' + QString::number(seen[key]++));
        }
        return keys;
    };
    const QList<QString> ourKeys = keysOf(ours);
    const QList<QString> theirKeys = keysOf(theirs);
    const QSet<QString> inOurs(ourKeys.begin(), ourKeys.end());
    const QSet<QString> inTheirs(theirKeys.begin(), theirKeys.end());
    const QList<QString> ourKeysBefore = keysOf(oursBefore);
    const QSet<QString> inOursBefore(ourKeysBefore.begin(), ourKeysBefore.end());
    const QList<QString> theirKeysBefore = keysOf(theirsBefore);
    const QSet<QString> inTheirsBefore(theirKeysBefore.begin(), theirKeysBefore.end());

    // What the other removed goes, unless this one has added it since; what it added comes after the entry
    // before it, or first.
    QSet<QString> kept;
    for (const QString& key : ourKeys) {
        if (!inTheirsBefore.contains(key) || inTheirs.contains(key) || !inOursBefore.contains(key))
            kept.insert(key);
    }
    QHash<QString, QList<qsizetype>> addedAfter;
    QString previous;
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        const QString& key = theirKeys[i];
        if (kept.contains(key))
            previous = key;
        else if (!inOurs.contains(key) && !inOursBefore.contains(key))
            addedAfter[previous].append(i);
    }

    List result;
    const auto addAfter = [&](const QString& key) {
        for (const qsizetype i : addedAfter.value(key))
            result.append(theirs[i]);
    };
    addAfter({});
    for (qsizetype i = 0; i < ours.size(); ++i) {
        if (!kept.contains(ourKeys[i]))
            continue;
        result.append(ours[i]);
        addAfter(ourKeys[i]);
    }
    return result;
}

} // namespace ListMerge

#pragma once

#include "cvs/parsers/OutputParser.h"

#include <optional>

/// Reads the standard error of any command, where cvs mixes its complaints with news of its progress.
/// It keeps only as much as a dialog can show.
class ErrorParser : public OutputParser
{
public:
    struct Lock
    {
        QString user;
        QString directory;
    };

    /// The first lock that cvs has had to wait for.
    [[nodiscard]] const std::optional<Lock>& lock() const { return m_lock; }

    /// Whether cvs waits for a lock now: it has said so, and not yet that it has got it.
    [[nodiscard]] bool waitsForLock() const { return m_waitsForLock; }

    /// What cvs has written, its progress aside.
    [[nodiscard]] QString complaints() const;

    /// Whether cvs has said nothing but what goes with an update that finds conflicts.
    [[nodiscard]] bool tellsOnlyOfConflicts() const { return m_onlyConflicts; }

    /// The explanation for the user if cvs has aborted a commit, else an empty text.
    [[nodiscard]] QString commitAbortedMessage() const;

    /// Whether cvs has said of a file that it knows nothing about it, which it does not count as an error
    /// in a removal or an update.
    [[nodiscard]] bool hasFoundUnknownFiles() const { return m_foundUnknownFiles; }

    /// Whether cvs has announced a revision that it writes to standard output.
    [[nodiscard]] bool hasAnnouncedRevision() const { return m_revisionAnnounced; }

private:
    void _parseLine(const QString& line, Report& report) override;
    void _keep(const QString& complaint);

    std::optional<Lock> m_lock;
    QStringList m_complaints;
    QString m_lastWords; ///< The line with which cvs gave up.
    bool m_onlyConflicts = true;
    bool m_revisionAnnounced = false;
    bool m_waitsForLock = false;
    bool m_foundUnknownFiles = false;
};

/*
 * Sorts each line of standard error into one of a few kinds: lock news, the abort, a revision
 * announcement, progress or a complaint. The order of the tests matters, since what no earlier
 * test has claimed ends up among the complaints. The flags and texts gathered this way are what
 * the accessors and commitAbortedMessage() later work from.
 */
#include "cvs/parsers/ErrorParser.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype maximumComplaints = 20;
constexpr qsizetype maximumLineLength = 500;

/// Matches a message such as "cvs update: ..." whose text begins with @p text. The first word is the
/// name under which the program was started.
QRegularExpression messagePattern(const QString& text = {})
{
    return QRegularExpression(R"(^\S+ \w+: )" + text);
}

const QRegularExpression& abortPattern()
{
    static const QRegularExpression pattern(R"(^\S+ \[\w+ aborted\]:? ?)");
    return pattern;
}

bool isProgress(const QString& line)
{
    static const auto progress = messagePattern(R"((?:Examining |Updating ))");
    return line.trimmed().isEmpty() || progress.match(line).hasMatch();
}

/// Whether cvs complains of something other than conflicts, or than what any update may come across.
bool isOtherThanConflict(const QString& line)
{
    // The lookahead rejects the harmless texts, so a match means a real complaint. "rcsmerge:
    // warning: conflicts during merge" does not match, because "conflict" follows the prefix. A
    // line without such a prefix does not match either, and so counts as harmless.
    static const auto other = messagePattern(
        "(?!conflict|nonmergeable file|revision .* is now in |file from working directory is now in |"
        "warning: |New directory |.* is no longer in the repository$)");
    return other.match(line).hasMatch();
}

} // namespace

void ErrorParser::_parseLine(const QString& line, Report& report)
{
    static const auto waiting = messagePattern(R"((?:\[[\d:]+\] )?waiting for (.+?)'s lock in (.+)$)");
    static const auto obtained = messagePattern(R"((?:\[[\d:]+\] )?obtained lock in )");
    if (const auto match = waiting.match(line); match.hasMatch()) {
        // cvs says it again every 30 seconds while it waits.
        if (!m_lock) {
            // From "cvs update: [12:00:00] waiting for joe's lock in /repo/m" this takes "joe" and
            // "/repo/m". The lock is never reset, so a later wait sets only the flag and gives no
            // second message.
            m_lock = Lock{match.captured(1).trimmed(), match.captured(2).trimmed()};
            report.messages += tr("Found lock from '%1' in '%2'\n").arg(m_lock->user, m_lock->directory);
        }
        m_waitsForLock = true;
    } else if (obtained.match(line).hasMatch()) {
        m_waitsForLock = false;
    } else if (abortPattern().match(line).hasMatch()) {
        // The abort line is kept apart from the complaints, so it survives even when their list is
        // full.
        m_lastWords = line.left(maximumLineLength);
        m_onlyConflicts = false;
    } else if (line.startsWith(u"VERS: ")) {
        m_revisionAnnounced = true;
    } else if (!isProgress(line)) {
        static const auto unknown = messagePattern("nothing known about ");
        m_foundUnknownFiles = m_foundUnknownFiles || unknown.match(line).hasMatch();
        _keep(line);
        m_onlyConflicts = m_onlyConflicts && !isOtherThanConflict(line);
    }
}

void ErrorParser::_keep(const QString& complaint)
{
    // The twentieth complaint is the last one kept; the next adds "..." as entry 21, after which
    // neither condition holds and the list stops growing.
    if (m_complaints.size() < maximumComplaints)
        m_complaints.append(complaint.left(maximumLineLength));
    else if (m_complaints.size() == maximumComplaints)
        m_complaints.append("...");
}

QString ErrorParser::complaints() const
{
    return (m_complaints.join(u'\n') + u'\n' + m_lastWords).trimmed();
}

QString ErrorParser::commitAbortedMessage() const
{
    if (!m_lastWords.contains(u" [commit aborted]"))
        return {};

    // Mostly the last words only point to the lines above them.
    QStringList reasons = QStringList(m_complaints).replaceInStrings(messagePattern(), {});
    // "cvs [commit aborted]: correct above errors first!" shrinks to "correct above errors
    // first!", which is left out because the complaints already give the reasons. Other last words
    // become a reason of their own.
    const QString lastWords = QString(m_lastWords).remove(abortPattern());
    if (!lastWords.isEmpty() && !lastWords.startsWith(u"correct above errors"))
        reasons.append(lastWords);

    if (reasons.isEmpty()) {
        return tr(
            "Commit aborted for an unknown reason.\nRetry with log frame visible and maximum verbosity\n"
            "to get more information.");
    }
    return tr("Commit aborted for the following reason:\n %1\nFix the error and retry.\n")
        .arg(reasons.join("\n "));
}

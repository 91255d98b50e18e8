#include "cvs/parsers/LogParser.h"

#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace {

constexpr qsizetype ruleLength = 28;

bool isRule(const QString& line, QChar character)
{
    return line.size() >= ruleLength && line.count(character) == line.size();
}

/// Returns how many revisions the header promises, or -1.
qsizetype promisedCount(const QStringList& header)
{
    static const QRegularExpression pattern(R"(^total revisions: \d+;\s+selected revisions: (\d+)$)");
    for (const QString& line : header) {
        if (const auto match = pattern.match(line); match.hasMatch())
            return match.capturedView(1).toInt();
    }
    return -1;
}

/// cvs lists a branch from its newest revision down to its first, and then begins another one.
bool canFollow(const Revision& previous, const Revision& next, const QSet<QString>& listed)
{
    QList<int> expected = previous.numbers();
    if (expected.isEmpty() || expected.last() <= 1)
        return !listed.contains(next.name());

    --expected.last();
    return next.numbers() == expected;
}

} // namespace

void LogParser::_parseLine(const QString& line, Report&)
{
    static const QRegularExpression branches(R"(^branches:(?:  [\d.]+;)+$)");
    const bool followsHeading = !m_entries.isEmpty() && m_entries.constLast().comment.isEmpty();
    if (followsHeading && branches.match(line).hasMatch())
        return;

    if (!_beginEntry(line))
        _openText().append(line);
}

bool LogParser::_beginEntry(const QString& dateLine)
{
    static const QRegularExpression datePattern(R"(^date: ([^;]*);\s+author: ([^;]*);)");
    static const QRegularExpression namePattern(R"(^revision (\d[\d.]*)(?:\s+locked by:.*)?\s*$)");

    QStringList& text = _openText();
    const auto date = datePattern.match(dateLine);
    if (!date.hasMatch() || text.size() < 2)
        return false;

    // The description that ends the header need not end its last line.
    const QString& rule = text.at(text.size() - 2);
    const auto name = namePattern.match(text.constLast());
    if (!name.hasMatch() || !isRule(m_entries.isEmpty() ? rule.right(ruleLength) : rule, u'-'))
        return false;

    Entry entry;
    entry.revision.setName(name.captured(1));
    entry.revision.setTimeStamp(date.captured(1));
    entry.revision.setAuthor(date.captured(2).trimmed());
    entry.heading = rule + u'\n' + text.constLast() + u'\n' + dateLine;
    text.resize(text.size() - 2);
    m_entries.append(entry);
    return true;
}

void LogParser::_parseEnd(Report& report)
{
    if (m_entries.isEmpty())
        return;

    // Without the closing line, the last entry may have been cut short.
    if (QStringList& text = _openText(); !text.isEmpty() && isRule(text.constLast(), u'='))
        text.removeLast();
    else
        m_entries.removeLast();

    _foldQuotedEntries();
    for (Entry& entry : std::exchange(m_entries, {})) {
        Revision& revision = entry.revision;
        revision.setComments(entry.comment.join(u'\n'));
        report.revisions.append(revision);
        report.messages +=
            tr("revision: %1 date: %2 author: %3\n")
                .arg(revision.name(), revision.time().toString(TimeStamp::DATE_TIME), revision.author());
    }
}

/// People paste logs into comments. Where there are more entries than promised, those that stand out
/// of order go back into the comment that they came from.
void LogParser::_foldQuotedEntries()
{
    const qsizetype promised = promisedCount(m_header);
    qsizetype surplus = promised < 0 ? 0 : m_entries.size() - promised;

    QList<Entry> genuine;
    QSet<QString> listed;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        const bool comesAgain = i + 1 < m_entries.size() && m_entries.at(i + 1).revision == entry.revision;
        if (surplus > 0 && i > 0 &&
            (comesAgain || !canFollow(genuine.constLast().revision, entry.revision, listed))) {
            genuine.last().comment << entry.heading << entry.comment;
            --surplus;
        } else {
            genuine.append(entry);
            listed.insert(entry.revision.name());
        }
    }
    m_entries = genuine;
}

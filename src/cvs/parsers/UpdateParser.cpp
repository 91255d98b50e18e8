/*
 * Turns the letter lines of cvs into records by looking up the pair of command and letter in a
 * table. The one state kept between lines is the name from the last "Merging differences" line of
 * a dry run, which changes the meaning of an "M" that follows for the same file. Lines that match
 * no row yield no record.
 */
#include "cvs/parsers/UpdateParser.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

struct Letter
{
    CvsCommand::Type command;
    char16_t letter;
    // Only marked for translation here; _parseLine() translates it, so the context must stay the
    // one that OutputParser declares.
    const char* text;
    FileInfo::StatusFlag status;
};

using enum CvsCommand::Type;
using enum FileInfo::StatusFlag;

constexpr std::array<Letter, 11> letters = {{
    {FAKE_UPDATE, u'U', QT_TRANSLATE_NOOP("CvsInterface", "Remotely Added"), REMOTELY_MODIFIED},
    {FAKE_UPDATE, u'P', QT_TRANSLATE_NOOP("CvsInterface", "Remotely Modified"), REMOTELY_MODIFIED},
    {FAKE_UPDATE, u'M', QT_TRANSLATE_NOOP("CvsInterface", "Locally Modified"), LOCALLY_MODIFIED},
    {FAKE_UPDATE, u'C', QT_TRANSLATE_NOOP("CvsInterface", "Conflict"), CONFLICT},
    {UPDATE, u'U', QT_TRANSLATE_NOOP("CvsInterface", "Updated"), UP_TO_DATE},
    {UPDATE, u'P', QT_TRANSLATE_NOOP("CvsInterface", "Updated"), UP_TO_DATE},
    {UPDATE, u'M', QT_TRANSLATE_NOOP("CvsInterface", "Locally Modified"), LOCALLY_MODIFIED},
    {UPDATE, u'C', QT_TRANSLATE_NOOP("CvsInterface", "Conflict"), CONFLICT},
    {UPDATE, u'A', QT_TRANSLATE_NOOP("CvsInterface", "Locally Added"), LOCALLY_ADDED},
    {UPDATE, u'R', QT_TRANSLATE_NOOP("CvsInterface", "Locally Removed"), LOCALLY_REMOVED},
    {CHECKOUT, u'U', QT_TRANSLATE_NOOP("CvsInterface", "Added"), UP_TO_DATE},
}};

/// A dry run gives "M" also to a file that has changed on both sides.
constexpr Letter pendingMerge = {FAKE_UPDATE, u'M', QT_TRANSLATE_NOOP("CvsInterface", "Needs Merge"), MERGE};

} // namespace

void UpdateParser::_parseLine(const QString& line, Report& report)
{
    // The shortest letter line is one like "U a": letter, blank and a name of one character.
    if (line.size() < 3 || line[1] != u' ') {
        static const QRegularExpression merging(R"(^Merging differences between \S+ and \S+ into (.+)$)");
        // Since only a dry run stores a name, and no name below is empty, pendingMerge cannot
        // apply to other commands.
        if (const auto match = merging.match(line); m_type == FAKE_UPDATE && match.hasMatch())
            m_mergedName = match.captured(1);
        return;
    }

    const auto found = std::ranges::find_if(
        letters, [&](const Letter& entry) { return entry.command == m_type && entry.letter == line[0]; });
    if (found == letters.end())
        return;

    // A dry run looks at the directory alone.
    const QString name = line.sliced(2);
    if (m_type == FAKE_UPDATE && !_isLocalName(name))
        return;

    // After "Merging differences between 1.1 and 1.2 into main.c", the line "M main.c" gives
    // MERGE, while "M other.c" stays LOCALLY_MODIFIED and "C main.c" stays CONFLICT.
    const Letter& meaning =
        found->letter == pendingMerge.letter && name == m_mergedName ? pendingMerge : *found;
    report.records.append(_record(m_directory, name, meaning.status));
    // Both arguments go into one arg() call, so that a "%1" or "%2" within a file name is not
    // itself replaced.
    report.messages += tr("%1 - %2\n").arg(tr(meaning.text), name);
}

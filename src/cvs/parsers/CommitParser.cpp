/*
 * Turns each committed file into one up-to-date record and one message, although older output
 * names a file on two lines. The first of these is remembered so that the second can be
 * recognized.
 */
#include "cvs/parsers/CommitParser.h"

#include <QRegularExpression>

#include <utility>

void CommitParser::_parseLine(const QString& line, Report& report)
{
    static const QRegularExpression announcement("^(?:Checking in|Removing) (.+);$");
    if (const auto match = announcement.match(line); match.hasMatch()) {
        m_announced = match.captured(1);
        _addRecord(m_announced, report);
        return;
    }

    static const QRegularExpression arrow("^.+?,v  <--  (.+)$");
    if (const auto match = arrow.match(line); match.hasMatch()) {
        const QString name = match.captured(1);
        // After "Checking in sub/s.c;" the arrow line may say just "s.c", which matches the local
        // name and adds nothing. Taking the name out lets it silence one arrow line at most.
        const File announced = std::exchange(m_announced, {});
        if (name != announced && name != announced.localName())
            _addRecord(name, report);
    }
}

void CommitParser::_addRecord(const QString& name, Report& report) const
{
    report.records.append(_record(m_directory, name, FileInfo::UP_TO_DATE));
    report.messages += tr("Committed '%1'\n").arg(report.records.constLast().file());
}

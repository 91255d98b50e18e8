#pragma once

#include "cvs/parsers/OutputParser.h"

/// Reads the output of `cvs log` for one file: a header, then an entry for each revision,
///
///     ----------------------------
///     revision 1.2
///     date: 2026-12-26 22:12:12 +0900;  author: joe;  state: Exp;
///     The comment.
///
/// and last a line of equals signs. cvs escapes nothing in comments, so only all three lines together
/// begin an entry, only the very last line ends the log, and the revisions are reported at the end.
class LogParser : public OutputParser
{
private:
    struct Entry
    {
        Revision revision;
        QString heading; ///< The three lines, should they turn out to belong to the comment before.
        QStringList comment;
    };

    void _parseLine(const QString& line, Report& report) override;
    void _parseEnd(Report& report) override;

    QStringList& _openText() { return m_entries.isEmpty() ? m_header : m_entries.last().comment; }
    bool _beginEntry(const QString& dateLine);
    void _foldQuotedEntries();

    QStringList m_header;
    QList<Entry> m_entries;
};

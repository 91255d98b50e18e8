/*
 * Picks the parser that suits a cvs command and drives it. Both feed() and finish() take lines
 * from the buffer and pass them through _parseLines(), which echoes each one and then lets the
 * virtual _parseLine() add to the same Report. The report is new with each call, so the caller has
 * to gather them, and finish() belongs after the last feed().
 */
#include "cvs/parsers/OutputParser.h"

#include "cvs/AdministrativeFiles.h"
#include "cvs/parsers/CommitParser.h"
#include "cvs/parsers/LogParser.h"
#include "cvs/parsers/StatusParser.h"
#include "cvs/parsers/UpdateParser.h"

#include <QDir>

std::unique_ptr<OutputParser> OutputParser::create(const CvsCommand& command, const QStringList& operands)
{
    const File directory = File(command.argument(0)).expand();
    switch (command.type()) {
    case CvsCommand::LOG:
        return std::make_unique<LogParser>();
    case CvsCommand::STATUS:
        return std::make_unique<StatusParser>(
            directory,
            std::make_shared<const QSet<QString>>(AdministrativeFiles(directory).lookalikeEntryNames()),
            operands);
    case CvsCommand::FAKE_UPDATE:
    case CvsCommand::UPDATE:
    case CvsCommand::CHECKOUT:
        return std::make_unique<UpdateParser>(directory, command.type());
    case CvsCommand::COMMIT:
        return std::make_unique<CommitParser>(directory);
    default:
        return std::make_unique<OutputParser>();
    }
}

OutputParser::Report OutputParser::feed(QByteArrayView bytes)
{
    const bool hadCut = m_buffer.hasCut();
    Report report = _parseLines(m_buffer.feed(bytes));
    // Compared with the flag from before the feed, so the warning is not repeated while the flag
    // stays set.
    if (m_buffer.hasCut() && !hadCut) {
        report.messages += tr("cvs wrote a line of more than 1 MiB; the rest of it was dropped.\n");
    }
    return report;
}

OutputParser::Report OutputParser::finish()
{
    Report report = _parseLines(m_buffer.takeRest());
    // Comes after the rest of the buffer, as a last line without a newline can still change what a
    // subclass holds back.
    _parseEnd(report);
    return report;
}

FileInfo OutputParser::_record(const File& directory, const QString& name, FileInfo::Status status)
{
    const File file = File(name).addPath(directory);
    // Only a name with a slash can need cleaning, as "sub/./main.c" does to become "sub/main.c".
    return FileInfo(name.contains(u'/') ? File(QDir::cleanPath(file)) : file, FileInfo::DOCUMENT, status);
}

bool OutputParser::_isLocalName(const QString& name)
{
    // What most file systems allow, in bytes.
    constexpr qsizetype longestName = 255;
    // The limit counts UTF-8 bytes: 200 letters of two bytes each make 400 and are refused.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar()) && name.toUtf8().size() <= longestName;
}

OutputParser::Report OutputParser::_parseLines(const QStringList& lines)
{
    Report report;
    for (const QString& line : lines) {
        report.echo.append(line).append(u'\n');
        _parseLine(line, report);
    }
    return report;
}

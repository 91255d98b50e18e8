#pragma once

#include "cvs/parsers/OutputParser.h"

/// Reads the output of a commit, in which each file has a line such as
/// "/repo/m/sub/s.c,v  <--  sub/s.c". Older versions of cvs put "Checking in sub/s.c;" or
/// "Removing sub/s.c;" before it, and leave the directory out after the arrow.
class CommitParser : public OutputParser
{
public:
    explicit CommitParser(const File& directory) : m_directory(directory) {}

private:
    void _parseLine(const QString& line, Report& report) override;
    void _addRecord(const QString& name, Report& report) const;

    File m_directory;
    File m_announced; ///< Reported in the older form, and still waiting for its line with the arrow.
};

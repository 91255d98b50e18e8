#pragma once

#include "cvs/parsers/OutputParser.h"

/// Reads the output of an update, a dry run or a checkout, in which each file has a line such as
/// "U sub/main.c". What a letter means depends on the command.
class UpdateParser : public OutputParser
{
public:
    UpdateParser(const File& directory, CvsCommand::Type type) : m_directory(directory), m_type(type) {}

private:
    void _parseLine(const QString& line, Report& report) override;

    File m_directory;
    CvsCommand::Type m_type;
    QString m_mergedName; ///< The file that a dry run last said it would merge into.
};

#pragma once

#include "cvs/parsers/OutputParser.h"

/// Reads the output of `cvs status -l`, in which each file has a line such as
/// "File: main.c           \tStatus: Needs Merge".
class StatusParser : public OutputParser
{
public:
    explicit StatusParser(const File& directory) : m_directory(directory) {}

private:
    void _parseLine(const QString& line, Report& report) override;

    File m_directory;
};

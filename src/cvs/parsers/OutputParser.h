#pragma once

#include "cvs/CvsCommand.h"
#include "cvs/FileInfo.h"
#include "cvs/Revision.h"
#include "cvs/parsers/LineBuffer.h"

#include <QCoreApplication>

#include <memory>

/// Turns the bytes that cvs writes into records, whole line by whole line, so that the records are the
/// same however the bytes were split. By itself it recognises nothing, and only echoes.
class OutputParser
{
    Q_DECLARE_TR_FUNCTIONS(CvsInterface)

public:
    /// What a piece of output has completed.
    struct Report
    {
        QString echo;     ///< The lines as cvs wrote them.
        QString messages; ///< A line for the log about each record.
        FileInfo::List records;
        Revision::List revisions;
    };

    /// Returns the parser for the standard output of @p command, which cvs runs on the names @p operands.
    [[nodiscard]] static std::unique_ptr<OutputParser> create(const CvsCommand& command,
                                                              const QStringList& operands = {});

    OutputParser() = default;
    virtual ~OutputParser() = default;
    Q_DISABLE_COPY_MOVE(OutputParser)

    [[nodiscard]] Report feed(QByteArrayView bytes);

    /// Returns what had to wait for the end of the output.
    [[nodiscard]] Report finish();

protected:
    virtual void _parseLine(const QString&, Report&) {}
    virtual void _parseEnd(Report&) {}

    /// Returns the record of the file that cvs, run in the absolute @p directory, calls @p name.
    [[nodiscard]] static FileInfo _record(const File& directory, const QString& name,
                                          FileInfo::Status status);

    /// Whether @p name could be that of a file in the directory itself.
    [[nodiscard]] static bool _isLocalName(const QString& name);

private:
    Report _parseLines(const QStringList& lines);

    LineBuffer m_buffer;
};

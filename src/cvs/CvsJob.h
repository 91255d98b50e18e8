#pragma once

#include "cvs/CvsCommand.h"
#include "cvs/CvsInvocation.h"
#include "cvs/LockJanitor.h"
#include "cvs/ScratchFileWriter.h"
#include "cvs/parsers/ErrorParser.h"
#include "foundation/CustomProcess.h"
#include "foundation/Format.h"
#include "foundation/OutputPipe.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <optional>

/// One command while it runs: its process, the parsers of its output, and the verdict at its end.
/// The signals mean what those of CvsInterface do. Once started, it emits finished() exactly once.
class CvsJob : public QObject
{
    Q_OBJECT

public:
    CvsJob(const CvsCommand& command, ScratchFileWriter& scratchFiles, QObject* parent);

    [[nodiscard]] const CvsCommand& command() const { return m_command; }

    /// May finish before it returns.
    void start(const CvsInvocation& invocation);

    /// Before start(), this keeps the process from being started at all.
    void abort();
    [[nodiscard]] bool isAborted() const { return m_aborted; }

    /// The process of cvs while it runs, else 0.
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }

    /// Whether cvs waits for somebody's lock now, and so is not in the middle of a change.
    [[nodiscard]] bool waitsForLock() const { return m_errors.waitsForLock(); }

    /// Aborts the command once cvs waits for a lock, at once if it does now.
    void abortAtLock();

    /// Lets cvs run on by itself, its locks and all, when the job is destroyed.
    void letGo();

signals:
    void messageAvailable(const QString& text, Format::TextFormatFlags format, const QColor& color,
                          int verbosity);
    void statusAvailable(const File& directory, const FileInfo::List& records);
    void revisionsAvailable(const File& file, const Revision::List& revisions);
    void revisionAvailable(const File& file, const File& scratchFile, CvsCommand::Id request);
    void scratchFileAdded(const File& scratchFile);
    void lockFound(const QString& user, const QString& directory);
    void commandFailed(const CvsCommand& command, const QString& message);
    void queryFailed(const CvsCommand& command, const QString& message);
    void querySucceeded(const CvsCommand& command);
    void finished();

private:
    void _readStdout();
    void _readStderr();
    void _publish(const OutputParser::Report& report, Format::TextFormatFlags echoFormat = {});

    void _error(QProcess::ProcessError error);
    void _processEnded(int exitCode, QProcess::ExitStatus exitStatus);
    void _judgeExit(int exitCode);
    [[nodiscard]] QString _saveRevision();
    void _tellUser(const QString& failure);
    [[nodiscard]] QString _whyNotStarted() const;
    [[nodiscard]] QString _describe(QProcess::ProcessError error) const;
    void _log(const QString& text, Format::TextFormatFlags format = {}, int verbosity = 0);

    CvsCommand m_command;
    ScratchFileWriter& m_scratchFiles;
    std::unique_ptr<OutputParser> m_output; ///< Made by start(), which knows the operands.
    ErrorParser m_errors;
    QByteArray m_revisionContents;
    bool m_foundConflict = false;
    bool m_aborted = false;
    bool m_abortsAtLock = false;
    std::optional<LockJanitor> m_janitor; ///< Before the process, so as to outlive it.
    OutputPipe m_outputPipe{this};        ///< Before the process, which must not write into a closed pipe.
    CustomProcess m_process{this};
};

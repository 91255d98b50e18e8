#include "cvs/CvsJob.h"

#include "foundation/Command.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"

#include <algorithm>
#include <chrono>
#include <csignal>

namespace {

/// The log shows the raw output of cvs from this verbosity on.
constexpr int echoVerbosity = 1;

constexpr int reportingStatus = CvsCommand::STATUS | CvsCommand::FAKE_UPDATE | CvsCommand::UPDATE |
                                CvsCommand::CHECKOUT | CvsCommand::COMMIT;

/// cvs writes line by line, and being woken for each costs far more than parsing it. So output that
/// trickles is left to gather in the pipe.
constexpr qsizetype smallRead = 32 * 1024;
constexpr std::chrono::milliseconds readPause{20};

/// Runs in the child, and makes it outlive this program: cvs has no point at which it could stop a change
/// without leaving it half made. Ctrl+C in the terminal, or closing it, signals cvs along with this program;
/// and once the program has died, however it did, the next line that cvs writes to it would raise SIGPIPE.
/// Blocked, a signal stays blocked across exec and whatever handler cvs installs, and the write fails in
/// its place, which cvs takes in its stride. cvs is still stopped with SIGTERM.
void outliveTheProgram()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGHUP);
    sigaddset(&blocked, SIGPIPE);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
}

} // namespace

CvsJob::CvsJob(const CvsCommand& command, ScratchFileWriter& scratchFiles, QObject* parent)
    : QObject(parent), m_command(command), m_scratchFiles(scratchFiles)
{
    connect(&m_outputPipe, &OutputPipe::readyRead, this, &CvsJob::_readStdout);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CvsJob::_readStdout);
    connect(&m_process, &QProcess::readyReadStandardError, this, &CvsJob::_readStderr);
    connect(&m_process, &QProcess::errorOccurred, this, &CvsJob::_error);
    connect(&m_process, &QProcess::finished, this, &CvsJob::_processEnded);

    // Should cvs ask a question, it finds that nobody will answer instead of waiting for ever.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setChildProcessModifier(outliveTheProgram);
}

void CvsJob::start(const CvsInvocation& invocation)
{
    m_output = OutputParser::create(m_command, invocation.operands());
    const bool isPlain = m_command.type() & (CvsCommand::CHECKOUT | CvsCommand::UPDATE);
    const QString& subject = m_command.argument(m_command.type() == CvsCommand::CHECKOUT ? 2 : 0);
    if (!m_aborted) {
        _log(tr("%1 %2\n").arg(m_command.name(), subject), isPlain ? Format::Default : Format::Bold);
        for (const File& file : invocation.binaryFiles)
            _log(tr("'%1' is not text: added as binary (-kb).\n").arg(file.localName()));
    }

    if (m_aborted || !invocation.needsProcess) {
        _processEnded(0, QProcess::NormalExit);
        return;
    }

    // Without a program, the first argument would be run in its place.
    Command commandLine(OptionStore::get().text("CVS"));
    if (commandLine.isEmpty()) {
        _error(QProcess::FailedToStart);
        return;
    }

    m_process.setWorkingDirectory(invocation.workingDirectory);
    m_outputPipe.attach(m_process);
    m_process.start(commandLine << invocation.arguments);
    m_outputPipe.detachChild();
    if (const qint64 id = m_process.processId(); id != 0)
        m_janitor.emplace(invocation.workingDirectory, id, !(m_command.type() & CvsCommand::queries));
}

void CvsJob::abort()
{
    if (m_aborted)
        return;

    m_aborted = true;
    m_process.stop();
    _log(tr("%1 aborted.\n\n").arg(m_command.name()));
}

void CvsJob::abortAtLock()
{
    m_abortsAtLock = true;
    if (waitsForLock())
        abort();
}

void CvsJob::letGo()
{
    DebugOutput::trace(1, "CvsJob::letGo - process: ", m_process.processId());
    if (m_janitor)
        m_janitor->dismiss();
    m_process.letGo();
}

void CvsJob::_readStdout()
{
    // Where the pipe could not be made, QProcess reads in its place.
    const QByteArray bytes = m_outputPipe.takeAll() + m_process.readAllStandardOutput();
    if (bytes.isEmpty())
        return;

    if (bytes.size() < smallRead)
        m_outputPipe.pause(readPause);
    if (m_command.type() == CvsCommand::REVISION_CHECKOUT)
        m_revisionContents += bytes;

    const OutputParser::Report report = m_output->feed(bytes);
    _publish(report);
    if (report.records.isEmpty() && (m_command.type() & reportingStatus) && !m_aborted)
        emit statusAvailable(m_command.argument(0), {});
}

void CvsJob::_readStderr()
{
    const bool lockKnown = m_errors.lock().has_value();
    _publish(m_errors.feed(m_process.readAllStandardError()), Format::Italic);
    if (m_abortsAtLock && waitsForLock())
        abort();
    if (const auto lock = m_errors.lock(); lock && !lockKnown && !m_aborted)
        emit lockFound(lock->user, lock->directory);
}

void CvsJob::_publish(const OutputParser::Report& report, Format::TextFormatFlags echoFormat)
{
    _log(report.echo, echoFormat, echoVerbosity);
    if (m_aborted)
        return;

    _log(report.messages);
    m_foundConflict |=
        std::ranges::count(report.records, FileInfo::Status(FileInfo::CONFLICT), &FileInfo::status) > 0;
    if (!report.records.isEmpty())
        emit statusAvailable(m_command.argument(0), report.records);
    if (!report.revisions.isEmpty())
        emit revisionsAvailable(m_command.argument(0), report.revisions);
}

void CvsJob::_error(QProcess::ProcessError error)
{
    const QString text = _describe(error);
    DebugOutput::trace(1, "CvsInterface::_error - ", text);

    // After any other error the process still reports its end.
    if (error != QProcess::FailedToStart)
        return;

    if (!m_aborted) {
        _log(text + "\n\n");
        emit commandFailed(m_command, text + "\n\n" + _whyNotStarted());
    }
    emit finished();
}

void CvsJob::_processEnded(int exitCode, QProcess::ExitStatus exitStatus)
{
    DebugOutput::trace(1, "CvsInterface::_commandCompleted - code: ", exitCode, " status: ", int(exitStatus));
    if (m_janitor && !m_aborted && exitStatus == QProcess::NormalExit)
        m_janitor->dismiss();
    m_janitor.reset();

    _readStdout();
    _publish(m_errors.finish(), Format::Italic);

    // The last line of a process that crashed may name half a file.
    if (exitStatus == QProcess::NormalExit)
        _publish(m_output->finish());

    // How an aborted cvs ends is no news.
    if (!m_aborted && exitStatus == QProcess::NormalExit) {
        _judgeExit(exitCode);
    } else if (!m_aborted) {
        _log(_describe(QProcess::Crashed) + "\n\n");
        _tellUser(_describe(QProcess::Crashed) + "\n\n" + m_errors.complaints());
    }
    emit finished();
}

void CvsJob::_judgeExit(int exitCode)
{
    const bool hasRevision = m_command.type() == CvsCommand::REVISION_CHECKOUT && exitCode == 0;
    QString failure = hasRevision ? _saveRevision() : m_errors.commitAbortedMessage();
    if (!failure.isEmpty())
        _log(failure.trimmed() + u'\n', Format::Italic);

    if (exitCode != 0) {
        const QString verdict =
            tr("%1 ended with errors (exit code %2).\n\n").arg(m_command.name()).arg(exitCode);
        _log(verdict);

        // Conflicts show in the files' statuses; they are a result, not a failure.
        const bool onlyConflicts = m_foundConflict && m_errors.tellsOnlyOfConflicts();
        if (failure.isEmpty() && !onlyConflicts)
            failure = verdict + m_errors.complaints();
    } else if (m_errors.hasFoundUnknownFiles() && !(m_command.type() & CvsCommand::queries)) {
        // A status names such a file as unknown, which is all there is to say; a change has not been made.
        const QString verdict = tr("%1 failed for files that cvs does not know.\n\n").arg(m_command.name());
        _log(verdict);
        if (failure.isEmpty())
            failure = verdict + m_errors.complaints();
    } else {
        _log(tr("%1 completed.\n\n").arg(m_command.name()));
    }
    _tellUser(failure);
}

/// Returns why there is no scratch file, or an empty text.
QString CvsJob::_saveRevision()
{
    DebugOutput::write("CvsInterface::_revisionCheckOutCommandCompleted.\n");
    const File file = m_command.argument(0);
    const QString& revision = m_command.argument(1);

    // For a revision that is dead or does not exist, cvs sends nothing and calls it a success.
    if (m_revisionContents.isEmpty() && !m_errors.hasAnnouncedRevision())
        return tr("cvs sent no revision %1 of '%2'.\n\n").arg(revision, file) + m_errors.complaints();

    const File scratchFile = m_scratchFiles.write(file, revision, m_revisionContents);
    if (scratchFile.isEmpty())
        return tr("Unable to write to '%1'. <Cvs Up> canceled.").arg(ScratchFileWriter::name(file, revision));

    _log(tr("%1 created.\n").arg(scratchFile));
    emit revisionAvailable(file, scratchFile, m_command.id());
    emit scratchFileAdded(scratchFile);
    return {};
}

void CvsJob::_tellUser(const QString& failure)
{
    const bool isQuery = m_command.type() & CvsCommand::queries;
    if (failure.isEmpty() && isQuery)
        emit querySucceeded(m_command);
    else if (isQuery)
        emit queryFailed(m_command, failure.trimmed());
    else if (!failure.isEmpty())
        emit commandFailed(m_command, failure.trimmed());
}

QString CvsJob::_whyNotStarted() const
{
    if (const File directory = m_process.workingDirectory(); !directory.isEmpty() && !directory.isDirectory())
        return tr("The directory '%1' does not exist.").arg(directory);

    return tr("Check that '%1' is installed, or choose another program on the \"Applications\" page of the "
              "configuration.")
        .arg(m_process.program().isEmpty() ? "cvs" : m_process.program());
}

QString CvsJob::_describe(QProcess::ProcessError error) const
{
    return m_command.name() + ": " + CustomProcess::errorMessage(error);
}

void CvsJob::_log(const QString& text, Format::TextFormatFlags format, int verbosity)
{
    if (!text.isEmpty())
        emit messageAvailable(text, format, QColor(), verbosity);
}

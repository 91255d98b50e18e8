/*
 * Queues requests as commands and runs one at a time. Each request passes through _addCommand() to
 * _runQueue(), where _run() wraps the first waiting command in a job and forwards the job's
 * signals; _commandCompleted() then clears m_job and resumes the queue. While m_queueHeld is set,
 * requests made by receivers are queued but not started, which keeps the calls from nesting.
 * Commits split by directory share one comment file, which is removed when neither the queue nor
 * the job names it.
 */
#include "cvs/CvsInterface.h"

#include "cvs/AdministrativeFiles.h"
#include "cvs/CvsInvocation.h"
#include "cvs/CvsJob.h"
#include "cvs/CvsRoot.h"
#include "foundation/DebugOutput.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

CvsCommand makeCommand(CvsCommand::Type type, const QStringList& arguments, const FileInfo::List& files = {})
{
    CvsCommand command(type);
    for (const QString& argument : arguments)
        command << argument;
    // The files come last, since CvsCommand finds the fixed arguments by position.
    for (const FileInfo& record : files)
        command << record.file();
    return command;
}

/// Returns the part of the update or commit @p whole that covers @p directory.
CvsCommand partOf(const CvsCommand& whole, const File& directory)
{
    // A part names no files, so cvs takes the directory's whole tree. A commit still needs its
    // comment file as argument 1.
    CvsCommand part = makeCommand(whole.type(), {directory + u'/'});
    return whole.type() == CvsCommand::COMMIT ? part << whole.commentFile() : part;
}

} // namespace

CvsInterface::CvsInterface(QObject* parent) : QObject(parent), Counter("CvsInterface")
{
    DebugOutput::write("CvsInterface::CvsInterface.\n");
}

CvsInterface::~CvsInterface()
{
    // The next start removes the comment file of a commit that goes on.
    QString kept;
    if (const std::optional<CvsCommand> write = runningWrite()) {
        m_job->letGo();
        kept = write->commentFile();
    } else if (m_job) {
        // A running commit gets here if it is aborted or waits for a lock; in the list, its
        // comment file is removed with the others below.
        m_waiting.append(m_job->command());
    }
    delete m_job;

    for (const CvsCommand& command : std::as_const(m_waiting)) {
        // Waiting parts of the commit that goes on share its file, which must outlive them.
        if (command.commentFile() != kept)
            File(command.commentFile()).remove();
    }
}

void CvsInterface::logStatus(const File& directory, const FileInfo::List& files)
{
    DebugOutput::trace(1, "CvsInterface::logStatus - path: ", directory);
    _addCommand(makeCommand(CvsCommand::STATUS, {directory}, files));
}

void CvsInterface::fakeUpdate(const File& directory, const FileInfo::List& files)
{
    _addCommand(makeCommand(CvsCommand::FAKE_UPDATE, {directory}, files));
}

void CvsInterface::update(const File& directory, const FileInfo::List& files)
{
    DebugOutput::write("CvsInterface::update.\n");
    _addCommand(makeCommand(CvsCommand::UPDATE, {directory}, files));
}

void CvsInterface::commit(const File& directory, const File& commentFile, const FileInfo::List& files)
{
    DebugOutput::write("CvsInterface::commit.\n");
    _addCommand(makeCommand(CvsCommand::COMMIT, {directory, commentFile}, files));
}

void CvsInterface::add(const File& directory, const FileInfo::List& files)
{
    DebugOutput::write("CvsInterface::add.\n");
    _addCommand(makeCommand(CvsCommand::ADD, {directory}, files));
}

void CvsInterface::remove(const File& directory, const FileInfo::List& files)
{
    DebugOutput::write("CvsInterface::remove.\n");
    _addCommand(makeCommand(CvsCommand::REMOVE, {directory}, files));
}

void CvsInterface::checkOut(const File& directory, const QString& root, const QStringList& modules,
                            const File& localName)
{
    DebugOutput::write("CvsInterface::checkOut.\n");
    // One local name cannot serve several modules. With two or more, each command gets an empty
    // one, and cvs is given no "-d" for it.
    const File target = modules.size() == 1 ? localName : File();
    for (const QString& module : modules)
        _addCommand(makeCommand(CvsCommand::CHECKOUT, {directory, root, module, target}));
}

void CvsInterface::logRevisions(const File& file)
{
    DebugOutput::write("CvsInterface::logRevisions.\n");
    _addCommand(makeCommand(CvsCommand::LOG, {file}));
}

CvsCommand::Id CvsInterface::checkOutRevision(const File& file, const QString& revision)
{
    DebugOutput::trace(1, "CvsInterface::checkOutRevision - file: ", file, " revision: ", revision);
    // The queued copy shares this id. Receivers of commandAdded() see it before the caller does.
    const CvsCommand command = makeCommand(CvsCommand::REVISION_CHECKOUT, {file, revision});
    _addCommand(command);
    return command.id();
}

void CvsInterface::abort(int mask)
{
    DebugOutput::write("CvsInterface::abort.\n");
    _abortIf(CvsCommand::SameTypeFTor(mask));
}

void CvsInterface::abort(const CvsCommand& command)
{
    DebugOutput::trace(1, "CvsInterface::abort - command id: ", command.id(), " type: ", command.name());
    // The id is held by value, so the match does not depend on the caller's reference while the
    // queue changes.
    _abortIf([id = command.id()](const CvsCommand& queued) { return queued.id() == id; });
}

std::optional<CvsCommand> CvsInterface::runningWrite() const
{
    // A revision is fetched with "update -p", which prints it and leaves the working file alone,
    // so stopping it does no harm.
    constexpr int stoppable = CvsCommand::queries | CvsCommand::REVISION_CHECKOUT;
    if (!m_job || m_job->isAborted() || (m_job->command().type() & stoppable) || m_job->waitsForLock())
        return std::nullopt;
    return m_job->command();
}

qint64 CvsInterface::processId() const
{
    return m_job ? m_job->processId() : 0;
}

void CvsInterface::windDown()
{
    DebugOutput::write("CvsInterface::windDown.\n");
    // Set first, so that requests by receivers of commandRemoved() are refused.
    m_windingDown = true;
    const std::optional<CvsCommand> write = runningWrite();
    _abortIf([&write](const CvsCommand& command) { return !write || !(command == *write); });
    // A job still here is the write or one that is stopping; woundDown() then comes from
    // _commandCompleted().
    if (m_job)
        m_job->abortAtLock();
    else
        emit woundDown();
}

bool CvsInterface::isCvsPath(const File& directory)
{
    DebugOutput::write("CvsInterface::isCvsPath");
    return AdministrativeFiles(directory).exist();
}

bool CvsInterface::updateRepositoryPath(const File& directory)
{
    DebugOutput::write("CvsInterface::updateRepositoryPath.\n");
    const AdministrativeFiles files(directory);

    const auto root = files.root();
    // An unreadable root keeps the former value, while an empty one replaces it; both return
    // false.
    m_root = root.value_or(m_root);
    if (!root || root->isEmpty())
        return false;
    emit messageAvailable(tr("Root directory: %1\n").arg(CvsRoot::masked(m_root)), Format::Bold);

    const auto repository = files.repository();
    m_repository = repository.value_or(m_repository);
    if (!repository || repository->isEmpty())
        return false;
    emit messageAvailable(tr("Repository: %1\n").arg(m_repository), Format::Bold);
    return true;
}

bool CvsInterface::updateEntries(const File& directory)
{
    DebugOutput::write("CvsInterface::updateEntries.\n");
    // Where the names cannot be read, the former set is gone too, and isCvsFile() denies every
    // file.
    m_entries = AdministrativeFiles(directory).entryNames();
    m_entriesDirectory = directory.isEmpty() ? QStringLiteral(".") : QString(directory);
    // isCvsFile() compares with the text before a file's last slash, so "/w/src/" must become
    // "/w/src", and "/" the empty string.
    if (m_entriesDirectory.endsWith(u'/'))
        m_entriesDirectory.chop(1);
    return m_entries != nullptr;
}

bool CvsInterface::isCvsFile(const File& file) const
{
    const qsizetype slash = file.lastIndexOf(u'/');
    // The directories are compared as text: with "/w/src" read, "/w/src/a.cpp" leads to a search
    // for "a.cpp", but "src/a.cpp" fails, as does a bare name.
    return slash >= 0 && m_entries && QStringView(file).first(slash) == m_entriesDirectory &&
           m_entries->contains(file.sliced(slash + 1));
}

void CvsInterface::_addCommand(const CvsCommand& command, bool runsNext)
{
    // A refused command is not announced, so no receiver waits for its end.
    if (m_windingDown)
        return;

    if (runsNext)
        m_waiting.prepend(command);
    else
        m_waiting.append(command);
    {
        // Held, the queue starts nothing until all directly connected receivers have heard of this
        // command. The rollback restores the former value, so a hold further up the stack
        // survives.
        const QScopedValueRollback hold(m_queueHeld, true);
        emit commandAdded(command);
    }
    _runQueue();
}

void CvsInterface::_runQueue()
{
    if (m_queueHeld)
        return;

    // A loop, as a command that needs no process ends within _run().
    const QScopedValueRollback hold(m_queueHeld, true);
    // By then _commandCompleted() has cleared m_job, and its own call of _runQueue() has returned
    // at once, so many such commands do not deepen the stack. A job that runs on ends the loop.
    while (!m_job && !m_waiting.isEmpty())
        _run(m_waiting.takeFirst());
}

void CvsInterface::_run(const CvsCommand& command)
{
    DebugOutput::write("CvsInterface::_run.\n");
    m_job = new CvsJob(command, m_scratchFiles, this);
    connect(m_job, &CvsJob::messageAvailable, this, &CvsInterface::messageAvailable);
    connect(m_job, &CvsJob::statusAvailable, this, &CvsInterface::statusAvailable);
    connect(m_job, &CvsJob::revisionsAvailable, this, &CvsInterface::revisionsAvailable);
    connect(m_job, &CvsJob::revisionAvailable, this, &CvsInterface::revisionAvailable);
    connect(m_job, &CvsJob::scratchFileAdded, this, &CvsInterface::scratchFileAdded);
    connect(m_job, &CvsJob::lockFound, this, &CvsInterface::lockFound);
    connect(m_job, &CvsJob::commandFailed, this, &CvsInterface::commandFailed);
    connect(m_job, &CvsJob::queryFailed, this, &CvsInterface::queryFailed);
    connect(m_job, &CvsJob::querySucceeded, this, &CvsInterface::querySucceeded);
    connect(m_job, &CvsJob::finished, this, &CvsInterface::_commandCompleted);
    // Receivers may already abort the command here, hence the checks of isAborted() below.
    emit commandStarted(command);

    // The parts are queued before the whole can end, which keeps a commit's comment file alive for them.
    CvsInvocation invocation = CvsInvocation::of(command);
    _shareEntryNames(invocation.arguments);
    for (const File& directory : invocation.subdirectories) {
        // Asked anew for each directory, as a receiver of commandAdded() may abort in between. The
        // queue is held by _runQueue(), so the parts only wait.
        if (!m_job->isAborted())
            _addCommand(partOf(command, directory));
    }
    // What follows the command, such as its status, is to find the text files added too.
    if (!invocation.textFiles.isEmpty() && !m_job->isAborted()) {
        CvsCommand textPart = makeCommand(CvsCommand::ADD, {command.argument(0)});
        for (const File& file : invocation.textFiles)
            textPart << file;
        // An add of a binary "a.png" and a text "b.txt" runs "add -kb" for the first; the second
        // goes to the front, ahead of a status that already waits.
        _addCommand(textPart, true);
    }
    // Started even when aborted meanwhile: m_job is cleared, and the queue resumed, only after the
    // job's finished().
    m_job->start(invocation);
}

void CvsInterface::_shareEntryNames(QStringList& arguments) const
{
    if (!m_entries)
        return;
    for (QString& argument : arguments) {
        // The text stays equal and only its storage becomes shared, so an option that happens to
        // match a name does not change either.
        if (const auto entry = m_entries->constFind(argument); entry != m_entries->cend())
            argument = *entry;
    }
}

void CvsInterface::_commandCompleted()
{
    const CvsCommand command = m_job->command();
    // The job is the sender of the signal being handled, so it is deleted later. Clearing m_job
    // first keeps the ended command from counting as a user of its comment file.
    std::exchange(m_job, nullptr)->deleteLater();
    _releaseCommentFile(command);
    {
        // Receivers may queue new commands here; they start below, once the completion has been
        // announced.
        const QScopedValueRollback hold(m_queueHeld, true);
        emit commandCompleted(command);
    }
    _runQueue();
    if (isWoundDown())
        emit woundDown();
}

void CvsInterface::_abortIf(const std::function<bool(const CvsCommand&)>& matches)
{
    // The queue is put right before any receiver gets to see or change it.
    QList<CvsCommand> dropped;
    std::ranges::copy_if(std::as_const(m_waiting), std::back_inserter(dropped), matches);
    m_waiting.removeIf(matches);
    // The queue is already purged, so a job that ends at once cannot start a command that was to
    // be dropped.
    if (m_job && matches(m_job->command()))
        m_job->abort();

    for (const CvsCommand& command : std::as_const(dropped)) {
        // Dropped commits that share a file have all left the queue, so the first of them releases
        // it unless the running job still needs it.
        _releaseCommentFile(command);
        emit commandRemoved(command);
    }
}

void CvsInterface::_releaseCommentFile(const CvsCommand& ended) const
{
    const File file = ended.commentFile();
    const auto needsIt = [&file](const CvsCommand& command) { return command.commentFile() == file; };
    // When a commit with two subdirectories ends, its two parts still wait and keep the file; it
    // goes when the second part ends. Other commands have no file and return here.
    if (file.isEmpty() || (m_job && needsIt(m_job->command())) || std::ranges::any_of(m_waiting, needsIt))
        return;

    DebugOutput::write("CvsInterface::_commitCommandCompleted.\n");
    file.remove();
}

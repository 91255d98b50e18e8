/*
 * Turns the signals of the engine into lists and texts that a test can compare, and counts the
 * commands still pending. The free functions make the file lists and the scripts that the tests
 * pass in.
 */
#include "Engine.h"

#include "support/CvsRepository.h"

#include <QTest>

Engine::Engine(const QString& program)
{
    // The slots below ask commands for their names, so these have to exist before the first
    // request.
    CvsCommand::initializeNames();
    m_application.configure("CVS", program);

    // An added command counts 1 until it is either removed or completed. Starting changes nothing,
    // so 0 means that the queue is empty and nothing runs.
    const auto note = [this](auto signal, const QString& event, int change) {
        connect(this, signal, this, [this, event, change](const CvsCommand& command) {
            events.append(event + u' ' + command.name());
            m_pending += change;
        });
    };
    note(&Engine::commandAdded, "added", 1);
    note(&Engine::commandStarted, "started", 0);
    note(&Engine::commandRemoved, "removed", -1);
    note(&Engine::commandCompleted, "completed", -1);

    connect(this, &Engine::messageAvailable, this,
            [this](const QString& text, Format::TextFormatFlags, const QColor&, int verbosity) {
                (verbosity == 0 ? log : echo) += text;
            });
    connect(this, &Engine::commandFailed, this,
            [this](const CvsCommand&, const QString& text) { failures << text; });
    connect(this, &Engine::lockFound, this, [this](const QString&, const QString& place) { locks << place; });
    connect(this, &Engine::statusAvailable, this,
            [this](const File&, const FileInfo::List& more) { records += more; });
    connect(this, &Engine::revisionsAvailable, this,
            [this](const File& file, const Revision::List& list) { revisions[file] += list; });
    connect(this, &Engine::revisionAvailable, this,
            [this](const File&, const File& scratch, CvsCommand::Id request) {
                scratchFiles[request] = scratch;
            });
}

// Returns at once if nothing is pending, and false if commands are left after 100 seconds.
bool Engine::drain()
{
    return QTest::qWaitFor([this] { return m_pending == 0; }, 100'000);
}

Engine::Statuses Engine::takeStatuses(const File& directory)
{
    Statuses statuses;
    // A made-up name lets a comparison fail with a readable reason.
    if (!drain())
        statuses.insert("(the queue hangs)", {});

    // Leaves the records empty, so a second call returns only what came since. In "/w", the file
    // "/w/a.c" becomes "a.c".
    for (const FileInfo& record : std::exchange(records, {})) {
        const File& file = record.file();
        statuses.insert(file.startsWith(directory + u'/') ? file.mid(directory.size() + 1)
                                                          : "(outside) " + file,
                        record.status());
    }
    return statuses;
}

FileInfo::List filesIn(const File& directory, const QStringList& names)
{
    FileInfo::List files;
    for (const File name : names)
        files.append(FileInfo(name.addPath(directory)));
    return files;
}

// A second script for the same directory replaces the first.
File standIn(const File& directory, const QByteArray& script)
{
    const File program = WorkingCopy(directory).write("stand-in", "#!/bin/sh\n" + script + '\n');
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

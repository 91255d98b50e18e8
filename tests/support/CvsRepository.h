#pragma once

#include "foundation/File.h"

#include <QMap>
#include <QTemporaryDir>

/// A working copy, changed behind the back of the code under test. Names are relative to its top.
/// Whatever goes wrong in here is no test result, and ends the test program.
class WorkingCopy
{
public:
    explicit WorkingCopy(const File& directory) : m_directory(directory) {}

    [[nodiscard]] const File& directory() const { return m_directory; }
    [[nodiscard]] File file(const QString& name) const { return File(name).addPath(m_directory); }

    /// Writes a file and the directories above it. cvs notices the change even within the same second.
    File write(const QString& name, const QByteArray& contents) const;
    [[nodiscard]] QByteArray read(const QString& name) const;

    /// Runs cvs here, which must succeed, and returns its standard output.
    QByteArray cvs(const QStringList& arguments) const;

    /// Writes the files, adds those that are new (their directory must be known), and commits them.
    void commit(const QMap<QString, QByteArray>& files, const QString& comment = "change") const;

private:
    File m_directory;
};

/// A real repository with one module, in a temporary directory that also holds its working copies.
///
///     CvsRepository repository({{"main.c", "int main;\n"}, {"doc/notes", "none\n"}});
///     const WorkingCopy mine = repository.checkOut("mine");
///
/// A command of cvs that changes a working copy waits for the next second, so set up in few of them.
class CvsRepository
{
public:
    enum class Access
    {
        Local,
        ClientServer
    };

    static inline const QString module = QStringLiteral("project");

    /// The @p files are committed as revision 1.1, with the comment "first".
    explicit CvsRepository(const QMap<QString, QByteArray>& files = {}, Access access = Access::Local);

    /// What cvs takes after "-d".
    [[nodiscard]] const QString& root() const { return m_root; }

    /// Where the module lies inside the repository.
    [[nodiscard]] File moduleDirectory() const;

    /// The directory that holds the working copies, and nothing else.
    [[nodiscard]] File workspace() const;

    /// Checks the module out as @p name in the workspace.
    WorkingCopy checkOut(const QString& name) const;

    /// Takes or releases a lock on the module's top directory, as a running cvs of this user would.
    /// A cvs that waits for it looks again only every 30 seconds.
    void setLocked(bool locked) const;

    /// The lock files and directories anywhere in the repository.
    [[nodiscard]] QStringList locks() const;

private:
    void _populate(const QMap<QString, QByteArray>& files) const;

    QTemporaryDir m_directory;
    QString m_root;
};

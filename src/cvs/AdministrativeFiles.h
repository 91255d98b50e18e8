#pragma once

#include "foundation/File.h"

#include <QSet>

#include <memory>
#include <optional>

/// Reads, and never writes, what cvs keeps in the subdirectory "CVS" of a working directory. A file
/// that cannot be read gives nothing.
class AdministrativeFiles
{
public:
    explicit AdministrativeFiles(const File& directory) : m_directory(directory) {}

    /// Whether the directory is a working directory at all.
    [[nodiscard]] bool exist() const;

    [[nodiscard]] std::optional<QString> root() const;
    [[nodiscard]] std::optional<QString> repository() const;

    /// Where the directory's histories lie; empty unless cvs reaches them without a server.
    [[nodiscard]] File localRepositoryDirectory() const;

    /// The names of the files and subdirectories that cvs knows, without the directory, or nullptr. The file
    /// is read anew at each call; while one caller still holds the set of a list of names, another that
    /// reads the same list gets that very set.
    [[nodiscard]] std::shared_ptr<const QSet<QString>> entryNames() const;

    /// The names of the files of which the repository holds a revision: those of the entries, but for
    /// subdirectories and files that are added and not yet committed.
    [[nodiscard]] QSet<QString> committedFileNames() const;

private:
    [[nodiscard]] File _file(const char* name) const;

    File m_directory;
};

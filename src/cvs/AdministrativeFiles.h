#pragma once

#include "foundation/File.h"

#include <QHash>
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

    /// Those of the entryNames() that read as one that ends in a blank does once their trailing blanks are
    /// gone, as "mod" and "mod " do; cvs pads names with blanks where it lists them, and leaves only these
    /// in doubt. Most directories have none, and finding that out builds no set of all the names.
    [[nodiscard]] QSet<QString> lookalikeEntryNames() const;

    /// Returns @p name without the blanks at its end, those with which cvs pads a name in its listings.
    [[nodiscard]] static QStringView withoutTrailingBlanks(QStringView name);

    /// What of a working file the repository lacks.
    enum class Unsaved
    {
        WHOLE_FILE, ///< all of it: cvs does not know the file, or it is added and not yet committed
        CHANGES     ///< what has changed since cvs wrote the file, in a check-out, an update or a commit
    };

    /// Those of the files named @p names in the directory that are there and hold what the repository lacks.
    [[nodiscard]] QHash<QString, Unsaved> unsaved(const QStringList& names) const;

private:
    [[nodiscard]] File _file(const char* name) const;

    File m_directory;
};

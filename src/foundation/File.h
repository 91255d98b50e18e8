#pragma once

#include <QFile>
#include <QList>
#include <QString>

/// The name of a file or directory, exactly as given, with the operations on what it names.
///
/// Every question goes to the file system when it is asked. An empty name stands for no file.
class File : public QString
{
public:
    using List = QList<File>;

    enum ListFlag
    {
        None = 0,
        Recursive = 1,
        FollowLinks = 2,
        ShowHidden = 4
    };
    Q_DECLARE_FLAGS(ListFlags, ListFlag)

    File() = default;
    File(QString name) : QString(std::move(name)) {}
    File(const char* name) : QString(name) {}

    // The name

    [[nodiscard]] bool isAbsolute() const;

    /// Tells whether both names are the same once expanded.
    [[nodiscard]] bool isEqual(const File& other) const;

    /// Returns this name placed in the directory @p path. An absolute name stays as it is.
    [[nodiscard]] File addPath(const File& path, bool absolute = false) const;

    /// Returns the absolute name without a trailing slash; links are not resolved.
    [[nodiscard]] File expand() const;

    /// Returns the directory part, made absolute or as it is written.
    [[nodiscard]] File path(bool absolute = true) const;

    /// Returns the name without its directory.
    [[nodiscard]] File localName() const;

    /// Returns the name with links, "." and ".." resolved; empty for a missing file.
    [[nodiscard]] File canonicalName() const;
    [[nodiscard]] File resolvedName() const { return canonicalName(); }

    /// Returns what follows the last dot of the local name.
    [[nodiscard]] File extension() const;

    /// Returns the whole name without its extension and that one's dot.
    [[nodiscard]] File truncatedName() const;

    /// Returns the expanded name, followed by "_0", "_1"... if that is needed to make it a free one.
    [[nodiscard]] File version() const;

    // What it names

    [[nodiscard]] bool exists() const;
    [[nodiscard]] bool isDirectory() const;
    [[nodiscard]] bool isLink() const;
    [[nodiscard]] bool isBrokenLink() const;
    [[nodiscard]] bool isHidden() const;

    /// Tells whether a file of this name could be opened for reading and writing. Creates nothing.
    [[nodiscard]] bool isWritable() const;
    [[nodiscard]] bool isReadOnly() const { return !isWritable(); }

    /// Times are seconds since the epoch, -1 for a missing file.
    [[nodiscard]] qint64 created() const;
    [[nodiscard]] qint64 lastModified() const;
    [[nodiscard]] qint64 lastAccessed() const;

    [[nodiscard]] uint userId() const;
    [[nodiscard]] uint groupId() const;

    /// Returns the owner's name, or the id of an owner who has none.
    [[nodiscard]] QString userName() const;
    [[nodiscard]] QString groupName() const;

    [[nodiscard]] QFile::Permissions permissions() const;
    [[nodiscard]] QString permissionsString() const { return permissionsString(*this, permissions()); }

    [[nodiscard]] qint64 fileSize() const;
    [[nodiscard]] QString sizeString() const { return sizeString(fileSize()); }

    /// Tells whether the contents of the two files differ.
    [[nodiscard]] bool diff(const File& other) const;

    /// Returns the first file called @p name in this directory or below it. Names are compared as the
    /// file system does, whatever the flag.
    [[nodiscard]] File find(const File& name, bool caseSensitive = true) const;

    /// Returns the absolute names in this directory, unsorted. `FollowLinks` lets this name be a link;
    /// links below it are listed but never entered.
    [[nodiscard]] List listFiles(ListFlags flags = None) const;

    // Changes; each tells whether it succeeded

    /// Creates the file, or empties it.
    bool create() const;

    /// Creates @p path, with its parents, inside this directory; "." creates this directory itself.
    bool createDirectory(const File& path = ".") const;

    /// Removes a file, a link or an empty directory. A missing one counts as removed.
    bool remove() const;

    /// Removes a whole tree, without following links. Stops at the first failure.
    bool removeRecursive() const;

    bool rename(const File& newName) const;

    /// Copies a file, a link or a whole tree. An existing destination is replaced only by @p force, and
    /// never one that is the source, lies inside it or holds it.
    bool copy(const File& destination, bool force = false) const;

    /// Copies the file to its name followed by "~" and returns that name; empty when it could not.
    File backup() const;

    /// Marks the file as hidden. Here the leading dot of its name does that, so nothing is left to do.
    void setHidden() const {}

    // Texts

    /// Returns a size such as "1.5 KiB".
    [[nodiscard]] static QString sizeString(qint64 size);

    /// Returns a size such as "1 234 567".
    [[nodiscard]] static QString integerSizeString(qint64 size);

    /// Returns a text such as "drwxr-xr-x"; the first letter is judged from @p file, which may be empty.
    [[nodiscard]] static QString permissionsString(const File& file, QFile::Permissions permissions);
};

Q_DECLARE_TYPEINFO(File, Q_RELOCATABLE_TYPE);
Q_DECLARE_OPERATORS_FOR_FLAGS(File::ListFlags)

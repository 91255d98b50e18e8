/*
 * Answers questions about file names and changes what they name, mostly through a QFileInfo made
 * afresh for each call, so no result is cached. The operations on trees build on a few helpers:
 * appendEntries() lists directories for listFiles() and removeRecursive(), and copyTree() does the
 * work once copy() has made sure that the destination is free. Links are treated as entries of
 * their own when trees are listed, copied or removed, whereas find() does go through them.
 */
#include "foundation/File.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

qint64 secondsOf(const QDateTime& time)
{
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

/// With a slash at its end, the name of a link would stand for the directory behind it.
File withoutTrailingSlash(File name)
{
    // The size check keeps the root "/" from becoming an empty name.
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    return name;
}

/// Unlike File::exists(), this is true of a broken link.
bool isTaken(const File& name)
{
    return name.exists() || name.isLink();
}

/// Returns the absolute name with the links resolved as far as it exists, and a slash at its end.
QString realLocation(const File& name)
{
    std::error_code error;
    const auto absolute = std::filesystem::absolute(QFile::encodeName(name).constData(), error);
    const auto resolved = std::filesystem::weakly_canonical(absolute, error);
    return QFile::decodeName(((error ? absolute : resolved) / "").c_str());
}

/// Tells whether the two are one file, or one of them lies inside the other.
bool overlap(const File& first, const File& second)
{
    // The slash at both ends makes the prefix test compare whole names: "/a/b/" starts with "/a/",
    // but "/ab/" does not.
    const QString a = realLocation(first);
    const QString b = realLocation(second);
    return a.startsWith(b) || b.startsWith(a);
}

/// Copies to a name that is free.
bool copyTree(const File& source, const File& destination)
{
    const QFileInfo info(source);
    // Asked first, because isDir() and isFile() answer for the target of a link. symLinkTarget()
    // is absolute, so the new link leads to the same place from its new directory.
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), destination);
    // Anything that is neither a directory nor a regular file, such as a socket, makes the copy
    // fail.
    if (!info.isDir())
        return info.isFile() && QFile::copy(source, destination);

    const auto copyEntry = [&](const File& entry) {
        return copyTree(entry, entry.localName().addPath(destination));
    };
    // The directory must exist before its entries can go in. The first failure ends the copy and
    // leaves what was copied so far.
    return destination.createDirectory() &&
           std::ranges::all_of(source.listFiles(File::ShowHidden), copyEntry);
}

File findBelow(const File& directory, const File& name, QSet<QString>& visited)
{
    // Links can lead back to where the search has been.
    const File place = directory.canonicalName();
    if (visited.contains(place))
        return {};
    visited.insert(place);

    // A match directly in this directory wins over one further down. Below, each subdirectory is
    // searched to its full depth before the next; hidden ones are not entered.
    if (const File candidate = name.addPath(directory); candidate.exists())
        return candidate;

    for (QDirIterator entries(directory.expand(), QDir::Dirs | QDir::NoDotAndDotDot); entries.hasNext();) {
        if (const File found = findBelow(entries.next(), name, visited); !found.isEmpty())
            return found;
    }
    return {};
}

void appendEntries(const QString& directory, File::ListFlags flags, File::List& files)
{
    // System adds broken links, sockets and the like. Without it removeRecursive() would miss
    // them, and the directory that holds them could not be removed.
    QDir::Filters filters = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    filters.setFlag(QDir::Hidden, flags.testFlag(File::ShowHidden));

    for (QDirIterator entries(directory, filters); entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        files.append(entry.filePath());
        // Entering a link that leads back to a parent would make the recursion endless.
        if (flags.testFlag(File::Recursive) && !entry.isSymLink() && entry.isDir())
            appendEntries(entry.filePath(), flags, files);
    }
}

} // namespace

bool File::isAbsolute() const
{
    // Qt takes every name with a leading colon for a resource, but a file may be called so.
    return startsWith(u'/') || startsWith(u":/");
}

bool File::isEqual(const File& other) const
{
    return expand() == other.expand();
}

File File::addPath(const File& path, bool absolute) const
{
    if (isEmpty())
        return path;
    if (isAbsolute())
        return *this;
    if (path.isEmpty())
        return "./" + *this;

    // "b.txt" becomes "/a/b.txt" whether the path is "/a" or "/a/".
    const QString joined = path.endsWith(u'/') ? path + *this : path + u'/' + *this;
    return absolute ? QFileInfo(joined).absoluteFilePath() : joined;
}

File File::expand() const
{
    return isEmpty() ? File() : withoutTrailingSlash(QFileInfo(*this).absoluteFilePath());
}

File File::path(bool absolute) const
{
    if (isEmpty())
        return {};
    const QFileInfo info(*this);
    return absolute ? info.absolutePath() : info.path();
}

File File::localName() const
{
    // Without a slash, lastIndexOf() gives -1 and the whole name is returned; "dir/" gives an
    // empty one.
    return mid(lastIndexOf(u'/') + 1);
}

File File::canonicalName() const
{
    return QFileInfo(*this).canonicalFilePath();
}

File File::extension() const
{
    // "/a/b.tar.gz" is cut to "/a/b.tar", so "gz" remains. Without an extension the position lies
    // past the end, which gives an empty name.
    return mid(truncatedName().size() + 1);
}

File File::truncatedName() const
{
    const qsizetype dot = lastIndexOf(u'.');
    // A dot in a directory does not count: in "/a.d/b" it stands at 2, before the last slash at 4,
    // so the name stays whole.
    return dot > lastIndexOf(u'/') ? File(left(dot)) : *this;
}

File File::version() const
{
    const File base = expand();
    File name = base;
    // isTaken() also sees broken links, so the result does not name one of them.
    for (int number = 0; isTaken(name); ++number)
        name = base + u'_' + QString::number(number);
    return name;
}

bool File::exists() const
{
    return QFileInfo::exists(*this);
}

bool File::isDirectory() const
{
    return QFileInfo(*this).isDir();
}

bool File::isLink() const
{
    return QFileInfo(*this).isSymLink();
}

bool File::isBrokenLink() const
{
    return isLink() && !exists();
}

bool File::isHidden() const
{
    return QFileInfo(*this).isHidden();
}

bool File::isWritable() const
{
    if (isEmpty())
        return true;

    const QFileInfo info(*this);
    if (info.exists())
        return !info.isDir() && info.isReadable() && info.isWritable();

    // A missing file is judged by its directory, which must exist already.
    const QFileInfo directory(info.absolutePath());
    return directory.isDir() && directory.isWritable();
}

qint64 File::created() const
{
    const QFileInfo info(*this);
    const QDateTime birth = info.birthTime();
    // Where the file system records no birth time, the last change of the metadata stands in.
    return secondsOf(birth.isValid() ? birth : info.metadataChangeTime());
}

qint64 File::lastModified() const
{
    return secondsOf(QFileInfo(*this).lastModified());
}

qint64 File::lastAccessed() const
{
    return secondsOf(QFileInfo(*this).lastRead());
}

uint File::userId() const
{
    const QFileInfo info(*this);
    // The 0 for a missing file is also the id of root; exists() tells the two apart.
    return info.exists() ? info.ownerId() : 0;
}

uint File::groupId() const
{
    const QFileInfo info(*this);
    return info.exists() ? info.groupId() : 0;
}

QString File::userName() const
{
    const QFileInfo info(*this);
    if (!info.exists())
        return {};
    const QString name = info.owner();
    return name.isEmpty() ? QString::number(info.ownerId()) : name;
}

QString File::groupName() const
{
    const QFileInfo info(*this);
    return info.exists() ? info.group() : QString();
}

QFile::Permissions File::permissions() const
{
    return QFileInfo(*this).permissions();
}

qint64 File::fileSize() const
{
    return QFileInfo(*this).size();
}

bool File::diff(const File& other) const
{
    // Two missing files count as equal, a missing and an existing one as different. Failing to
    // open is treated the same way below.
    if (!exists() || !other.exists())
        return exists() != other.exists();

    QFile first(*this);
    QFile second(other);
    const bool firstOpens = first.open(QIODevice::ReadOnly);
    const bool secondOpens = second.open(QIODevice::ReadOnly);
    if (!firstOpens || !secondOpens)
        return firstOpens != secondOpens;

    constexpr qint64 blockSize = 64 * 1024;
    for (;;) {
        const QByteArray block = first.read(blockSize);
        // Also catches different lengths: with 100000 and 70000 bytes that start alike, the second
        // blocks have 34464 and 4464 bytes. Two empty blocks mean that both ended together.
        if (block != second.read(blockSize))
            return true;
        if (block.isEmpty())
            return false;
    }
}

File File::find(const File& name, bool) const
{
    QSet<QString> visited;
    return isDirectory() ? findBelow(*this, name, visited) : File();
}

File::List File::listFiles(ListFlags flags) const
{
    const File directory = expand();
    List files;
    // expand() has dropped a trailing slash, so isLink() sees the link itself and not the
    // directory behind it.
    if (directory.isDirectory() && (flags.testFlag(FollowLinks) || !directory.isLink()))
        appendEntries(directory, flags, files);
    return files;
}

bool File::create() const
{
    return !isEmpty() && QFile(*this).open(QIODevice::WriteOnly);
}

bool File::createDirectory(const File& path) const
{
    // An existing directory is fine, but a file of this name is refused.
    return (!exists() || isDirectory()) && QDir(*this).mkpath(path);
}

bool File::remove() const
{
    const File name = withoutTrailingSlash(*this);
    // rmdir() takes only an empty directory. A link to a directory has to go through
    // QFile::remove() instead.
    if (name.isDirectory() && !name.isLink())
        return QDir().rmdir(name);
    return !isTaken(name) || QFile::remove(name);
}

bool File::removeRecursive() const
{
    // Not listFiles(): expanding "link/.." by its text leads elsewhere than the file system does.
    const File name = withoutTrailingSlash(*this);
    List entries;
    if (name.isDirectory() && !name.isLink())
        appendEntries(name, ShowHidden, entries);
    // Each entry clears its own subtree first, so the directory is empty by the time remove()
    // reaches it.
    return std::ranges::all_of(entries, &File::removeRecursive) && name.remove();
}

bool File::rename(const File& newName) const
{
    // isTaken() lets a broken link be renamed too. QFile::rename() refuses a new name that exists.
    return isTaken(*this) && QFile::rename(*this, newName);
}

bool File::copy(const File& destination, bool force) const
{
    const File source = withoutTrailingSlash(*this);
    if (!isTaken(source) || destination.isEmpty() || overlap(source, destination))
        return false;

    // A link lies elsewhere than what it leads to, and must not be swept away with the destination either.
    if (realLocation(source.path(false)).startsWith(realLocation(destination)))
        return false;

    // Removal cannot be undone, so it comes after all the checks; copyTree() needs the name to be
    // free.
    if (isTaken(destination) && !(force && destination.removeRecursive()))
        return false;
    return copyTree(source, destination);
}

File File::backup() const
{
    const File name = expand() + u'~';
    // QFile::copy() does not overwrite, so an earlier backup stays and the result is empty.
    return exists() && QFile::copy(*this, name) ? name : File();
}

QString File::sizeString(qint64 size)
{
    if (size <= 0)
        return integerSizeString(size);

    constexpr std::array units = {"B", "KiB", "MiB", "GiB", "TiB"};
    constexpr double step = 1024;

    auto amount = static_cast<double>(size);
    std::size_t power = 0;
    // 1536 is divided once and gives "1.5 KiB". The bound on power keeps larger amounts in TiB.
    for (; amount >= step && power + 1 < units.size(); ++power)
        amount /= step;
    return QString::number(amount, 'f', power == 0 ? 0 : 1) + u' ' + units[power];
}

QString File::integerSizeString(qint64 size)
{
    if (size < 0)
        return {};

    constexpr int groupLength = 3;
    QString digits = QString::number(size);
    // Going from the right keeps the remaining positions valid: 1234567 gets a space at 4, then at
    // 1. Stopping at 0 spares "123" a leading space.
    for (qsizetype position = digits.size() - groupLength; position > 0; position -= groupLength)
        digits.insert(position, u' ');
    return digits;
}

QString File::permissionsString(const File& file, QFile::Permissions permissions)
{
    constexpr std::array bits = {QFile::ReadUser,  QFile::WriteUser,  QFile::ExeUser,
                                 QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                 QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    constexpr std::array letters = {u'r', u'w', u'x'};

    const QFileInfo info(file);
    // The link is asked for first, because isDir() is also true of a link to a directory.
    QString text = info.isSymLink() ? "l" : info.isDir() ? "d" : "-";
    for (std::size_t i = 0; i < bits.size(); ++i)
        text += permissions.testFlag(bits[i]) ? letters[i % letters.size()] : u'-';
    return text;
}

#include "cvs/CvsInvocation.h"

#include "cvs/AdministrativeFiles.h"
#include "foundation/DebugOutput.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// From this many operands in one directory on, one listing of it is cheaper than a look at each.
constexpr qsizetype operandsForAListing = 32;

/// How much of a file tells whether it is text.
constexpr qsizetype textSample = 8 * 1024;

/// The bytes to which no text encoding gives a character or a line layout: a null, another control
/// character of ASCII that text does not use, and DEL.
constexpr std::array<bool, 256> noText = [] {
    std::array<bool, 256> table{};
    for (int code = 0; code < 0x20; ++code)
        table[code] = !((code >= '\b' && code <= '\r') || code == '\x1a' || code == '\x1b');
    table[0x7f] = true;
    return table;
}();

/// Whether @p file is a file whose first bytes hold one that is no text. Stored as text, it would have its
/// keywords expanded and its line ends changed, which rewrites the user's own copy.
bool isBinary(const File& file)
{
    // A pipe would keep the reading waiting. The calls of the system take a tenth of the time of QFile's.
    const int descriptor = open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status
    {
    };
    std::array<char, textSample> sample{};
    ssize_t size = 0;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        do
            size = read(descriptor, sample.data(), sample.size());
        while (size < 0 && errno == EINTR);
    }
    close(descriptor);
    // Without an early exit the loop is the quicker for text, which is the most of what is added.
    bool found = false;
    for (ssize_t i = 0; i < size; ++i)
        found |= noText[static_cast<unsigned char>(sample[i])];
    return found;
}

/// Returns the names in @p directory that are directories, or links to one, from a single listing;
/// nothing if it cannot be listed.
std::optional<QSet<QString>> subdirectoryNames(const QString& directory)
{
    DIR* listing =
        opendir(QFile::encodeName(directory.isEmpty() ? QStringLiteral(".") : directory).constData());
    if (!listing)
        return std::nullopt;
    QSet<QString> names;
    while (const dirent* entry = readdir(listing)) {
        bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status
            {
            };
            isDirectory = fstatat(dirfd(listing), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        }
        if (isDirectory)
            names.insert(QFile::decodeName(entry->d_name));
    }
    closedir(listing);
    return names;
}

/// The files of a command, sorted by what they are on the disk. A status of 10,000 files looks at them
/// after every update, so a directory with many of them is listed once rather than asked about each.
struct Operands
{
    explicit Operands(const CvsCommand& command)
    {
        const QStringList files = command.files();
        QHash<QStringView, qsizetype> counts;
        for (const QString& file : files)
            ++counts[_directoryOf(file)];
        QHash<QStringView, QSet<QString>> listings;
        for (const auto& [directory, count] : counts.asKeyValueRange()) {
            if (count < operandsForAListing)
                continue;
            if (std::optional<QSet<QString>> names = subdirectoryNames(directory.toString()))
                listings.insert(directory, *std::move(names));
        }

        for (const File file : files) {
            const File localName = file.localName();
            const auto listing = listings.constFind(_directoryOf(file));
            const bool isListed = listing != listings.cend() && !localName.isEmpty();
            if (isListed ? listing->contains(localName) : file.isDirectory())
                directories.append(file);
            else
                plainNames.append(localName);
        }
    }

    QStringList plainNames;
    File::List directories;

private:
    /// Returns the directory part as it is written; "/" for a file at the top, nothing for a bare name.
    static QStringView _directoryOf(const QString& file)
    {
        const qsizetype slash = file.lastIndexOf(u'/');
        return slash < 0 ? QStringView() : QStringView(file).left(std::max<qsizetype>(slash, 1));
    }
};

CvsInvocation invocation(const File& directory, const QStringList& options, const QStringList& names)
{
    CvsInvocation result;
    result.workingDirectory = directory;
    result.arguments = options;
    if (!names.isEmpty())
        result.arguments << "--" << names;
    return result;
}

CvsInvocation onOneFile(const CvsCommand& command, const QStringList& options)
{
    const File file = command.argument(0);
    return invocation(file.path(), options, {file.localName()});
}

CvsInvocation onAllOperands(const CvsCommand& command, const QStringList& options)
{
    QStringList names;
    for (const File file : command.files())
        names.append(file.expand().localName());
    return invocation(command.argument(0), options, names);
}

/// Text and binary files need runs of their own: this one takes the binary ones, if there are any.
CvsInvocation add(const CvsCommand& command)
{
    File::List binaryFiles;
    File::List textFiles;
    for (const File file : command.files())
        (isBinary(file.addPath(command.argument(0))) ? binaryFiles : textFiles).append(file);

    const bool takesBinaries = !binaryFiles.isEmpty();
    QStringList names;
    for (const File& file : takesBinaries ? binaryFiles : textFiles)
        names.append(file.expand().localName());
    CvsInvocation result = invocation(command.argument(0),
                                      takesBinaries ? QStringList{"add", "-kb"} : QStringList{"add"}, names);
    if (takesBinaries) {
        result.binaryFiles = binaryFiles;
        result.textFiles = textFiles;
    }
    return result;
}

CvsInvocation query(const CvsCommand& command, const QStringList& options)
{
    CvsInvocation result = invocation(command.argument(0), options, Operands(command).plainNames);
    result.needsProcess = AdministrativeFiles(command.argument(0)).exist();
    return result;
}

CvsInvocation splitByDirectory(const CvsCommand& command, const QStringList& options, const char* tracePrefix)
{
    const Operands operands(command);
    for (const File& directory : operands.directories)
        DebugOutput::trace(1, tracePrefix, " - subdirectory: ", directory);

    CvsInvocation result = invocation(command.argument(0), options, operands.plainNames);
    result.subdirectories = operands.directories;

    // Without names cvs would take the whole tree.
    result.needsProcess = !operands.plainNames.isEmpty() || operands.directories.isEmpty();
    return result;
}

QStringList commitOptions(const File& commentFile)
{
    if (commentFile.exists())
        return {"commit", "-F", commentFile.expand()};
    return {"commit", "-m", "\"no message\""};
}

CvsInvocation checkOut(const CvsCommand& command)
{
    QStringList options;
    if (const QString& root = command.argument(1); !root.isEmpty())
        options << "-d" << root;
    options << "checkout";
    if (const QString& localName = command.argument(3); !localName.isEmpty())
        options << "-d" << localName;
    return invocation(command.argument(0), options, {command.argument(2)});
}

} // namespace

QStringList CvsInvocation::operands() const
{
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"));
    return separator < 0 ? QStringList() : arguments.sliced(separator + 1);
}

CvsInvocation CvsInvocation::of(const CvsCommand& command)
{
    switch (command.type()) {
    case CvsCommand::LOG:
        return onOneFile(command, {"log"});
    case CvsCommand::STATUS:
        return query(command, {"status", "-l"});
    case CvsCommand::FAKE_UPDATE:
        return query(command, {"-n", "update", "-l"});
    case CvsCommand::CHECKOUT:
        return checkOut(command);
    case CvsCommand::UPDATE:
        return splitByDirectory(command, {"update"}, "CvsInterface::_runUpdateCommand");
    case CvsCommand::ADD:
        return add(command);
    case CvsCommand::REMOVE:
        return onAllOperands(command, {"remove"});
    case CvsCommand::COMMIT:
        return splitByDirectory(command, commitOptions(command.commentFile()),
                                "CvsInterface::_runCommitCommand");
    case CvsCommand::REVISION_CHECKOUT:
        return onOneFile(command, {"update", "-r", command.argument(1), "-p"});
    case CvsCommand::ALL:
        break;
    }
    Q_UNREACHABLE();
}

#include "cvs/CvsInvocation.h"

#include "cvs/AdministrativeFiles.h"
#include "foundation/DebugOutput.h"

namespace {

/// The files of a command, sorted by what they are on the disk.
struct Operands
{
    explicit Operands(const CvsCommand& command)
    {
        for (const File file : command.files()) {
            if (file.isDirectory())
                directories.append(file);
            else
                plainNames.append(file.localName());
        }
    }

    QStringList plainNames;
    File::List directories;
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
        return onAllOperands(command, {"add"});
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

#pragma once

#include "cvs/CvsCommand.h"
#include "foundation/File.h"

/// How cvs has to be run for a command, given what is on the disk now.
struct CvsInvocation
{
    [[nodiscard]] static CvsInvocation of(const CvsCommand& command);

    /// False for a status outside a working copy, and for an update or commit of directories only.
    bool needsProcess = true;
    File workingDirectory;

    /// What follows the program. Names always stand after "--", so that none is taken for an option.
    QStringList arguments;

    /// The names among the arguments, in their order.
    [[nodiscard]] QStringList operands() const;

    /// The directories among the files of an update or commit, each of which takes a command of its own.
    File::List subdirectories;

    /// The files that an add takes as binary, as their first bytes are no text.
    File::List binaryFiles;
    /// The other files of an add that takes binary ones too. cvs takes the two kinds in separate runs, so
    /// these take a command of their own, which has to run next.
    File::List textFiles;
};

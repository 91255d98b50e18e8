#pragma once

#include "foundation/File.h"

/// All that one look at a file tells; a link takes a second one, at its target. The values are those
/// that File would give, at the price of a dozen system calls.
struct FileDetails
{
    /// Safe in any thread.
    [[nodiscard]] static FileDetails read(const File& file);

    bool isLink = false;

    // These describe the target of a link.
    bool exists = false;
    bool isDirectory = false;
    qint64 size = 0;
    qint64 lastModified = -1;
    QString user;
    QString group;
    QFile::Permissions permissions;
};

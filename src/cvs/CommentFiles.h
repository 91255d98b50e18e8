#pragma once

#include <QString>

/// The files in the temporary directory that hold a commit's comment for cvs. The engine removes each once
/// the commits that need it have ended; a program that dies, or leaves a commit to finish after it, cannot.
/// So a name tells whose program made the file, and the next start removes what no program still needs.
class CommentFiles
{
public:
    CommentFiles() = delete;

    /// Returns the template of a new file's name, for a QTemporaryFile of this process.
    [[nodiscard]] static QString nameTemplate();

    /// Removes the files of this user whose program has ended; cvs reads its comment as it starts.
    static void removeLeftOvers();
};

#pragma once

#include "foundation/File.h"

#include <QSet>

/// Puts checked-out revisions beside their working files, without ever writing to what is there already.
class ScratchFileWriter
{
public:
    /// Returns "/w/main-1.4.c" for revision 1.4 of "/w/main.c", and "/w/main-1.4_2.c" for @p attempt 2.
    [[nodiscard]] static File name(const File& file, const QString& revision, int attempt = 1);

    /// Returns a file that holds @p contents: a new one under the first free name, or one made earlier
    /// that still holds just these. Returns an empty name, and leaves nothing, when it cannot be written.
    [[nodiscard]] File write(const File& file, const QString& revision, const QByteArray& contents);

private:
    QSet<QString> m_written;
};

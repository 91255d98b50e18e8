#pragma once

#include "foundation/File.h"

#include <QTemporaryDir>

/// A temporary directory in which a test lays out files by their relative names.
class ScratchDirectory
{
public:
    /// Returns the absolute name of @p name, whether it exists or not.
    [[nodiscard]] File operator/(const QString& name) const { return m_directory.filePath(name); }

    /// These create the missing directories, and return the absolute name.
    File write(const QString& name, const QByteArray& content = {}) const;
    File link(const QString& name, const QString& target) const;

    [[nodiscard]] QByteArray read(const QString& name) const;

    /// Returns the relative names of all that it holds, sorted.
    [[nodiscard]] QStringList names() const;

private:
    QTemporaryDir m_directory;
};

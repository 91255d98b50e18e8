#pragma once

#include <QStringList>

/// The directories of the option PIXMAP_PATH, as they were when last read.
class PixmapPath
{
public:
    /// Reads the option again. Returns whether it has changed.
    bool update();

    /// Returns, in the order of the path, the files that may hold the image @p name.
    /// The first call reads the option.
    [[nodiscard]] QStringList candidates(const QString& name);

private:
    QStringList m_directories;
};

#pragma once

#include "cvs/FileInfoCache.h"
#include "cvs/RevisionCache.h"
#include "foundation/Counter.h"
#include "foundation/File.h"

/// Keeps both caches between runs, as the element "Cache" of a resource file. They are read and written
/// record by record, never as one document.
class Cache : private Counter
{
public:
    Cache() : Counter("Cache") {}

    [[nodiscard]] const FileInfoCache& fileInfoCache() const { return m_fileInfoCache; }
    [[nodiscard]] const RevisionCache& revisionCache() const { return m_revisionCache; }
    void setFileInfoCache(const FileInfoCache& cache) { m_fileInfoCache = cache; }
    void setRevisionCache(const RevisionCache& cache) { m_revisionCache = cache; }

    /// Empties both caches.
    void clear();

    /// For both, an empty @p file means the one last read. A read that fails changes no cache.
    bool read(const File& file = File());
    bool write(const File& file = File()) const;

private:
    File m_file;
    FileInfoCache m_fileInfoCache;
    RevisionCache m_revisionCache;
};

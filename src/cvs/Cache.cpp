/*
 * Loads and saves the two caches as one element of a resource file. Reading streams the element's
 * children into local copies, which replace the members only when the whole element has been found
 * and read; writing hands a callback its own copies. The member m_file links the two: read()
 * remembers a file that it is given, and later calls without one fall back on it.
 */
#include "cvs/Cache.h"

#include "foundation/DebugOutput.h"
#include "foundation/ResourceFile.h"

namespace {

const QString cacheTag = QStringLiteral("Cache");

} // namespace

void Cache::clear()
{
    m_fileInfoCache.clear();
    m_revisionCache.clear();
}

bool Cache::read(const File& file)
{
    DebugOutput::write("Cache::read.\n");
    if (!file.isEmpty())
        m_file = file;
    if (m_file.localName().startsWith(u'.'))
        m_file.setHidden();

    // Damage may only show at the end of the file, so the caches are replaced afterwards.
    FileInfoCache fileInfoCache = m_fileInfoCache;
    RevisionCache revisionCache = m_revisionCache;
    ResourceFile resources(m_file);
    const bool found = resources.read(cacheTag, [&](XmlReader& reader) {
        while (reader.readNextStartElement()) {
            // The locals start as copies, so a missing tag leaves that cache as it is, and of two
            // equal tags the last wins.
            if (reader.name() == FileInfoCache::tagName) {
                fileInfoCache = FileInfoCache(reader);
            } else if (reader.name() == RevisionCache::tagName) {
                revisionCache = RevisionCache(reader);
            } else {
                DebugOutput::trace(1, "Cache::read - unrecognized tag ", reader.name());
                // Without the skip, the loop would go on with the children of the unknown element.
                reader.skipCurrentElement();
            }
        }
    });

    if (found) {
        m_fileInfoCache = fileInfoCache;
        m_revisionCache = revisionCache;
    } else if (!resources.error().message().isEmpty()) {
        DebugOutput::trace(1, resources.error());
    }
    return found;
}

bool Cache::write(const File& file) const
{
    // Copies, which cost nothing until the caches change: a held file is written later.
    const auto writeCaches = [statuses = m_fileInfoCache, revisions = m_revisionCache](XmlWriter& writer) {
        statuses.write(writer);
        revisions.write(writer);
    };
    // A file given here serves this one call; unlike read(), write() does not remember it.
    return ResourceFile(file.isEmpty() ? m_file : file)
        .replace(cacheTag, writeCaches, ResourceFile::Placement::Last);
}

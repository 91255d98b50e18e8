/*
 * Flattens a cache that holds a list of revisions for each file into one row per pair of file and
 * revision.
 */
#include "app/revisions/RevisionCacheDialog.h"

#include "cvs/RevisionCache.h"
#include "foundation/DebugOutput.h"
#include "views/TreeView.h"

RevisionCacheDialog::RevisionCacheDialog(QWidget* parent) : CacheDialog(parent)
{
    DebugOutput::write("RevisionCacheDialog::RevisionCacheDialog.\n");
    _setModel(m_model);
}

void RevisionCacheDialog::setCache(const RevisionCache& cache)
{
    DebugOutput::write("RevisionCacheDialog::setCache.\n");

    QList<RevisionPair> pairs;
    for (const auto& [file, revisions] : cache.asKeyValueRange()) {
        for (const Revision& revision : revisions)
            pairs.append({file, revision});
    }
    m_model.set(pairs);
    // Comes after the rows are set, so that the columns are fitted to the new ones.
    list().resizeColumns();
}

/*
 * Couples a list dialog with a model of its own, which setCache fills from a cache it only reads.
 */
#pragma once

#include "app/browser/CacheDialog.h"
#include "app/revisions/RevisionCacheModel.h"

class RevisionCache;

/// Lists the revisions that are remembered.
class RevisionCacheDialog : public CacheDialog
{
public:
    explicit RevisionCacheDialog(QWidget* parent);

    void setCache(const RevisionCache& cache);

private:
    RevisionCacheModel m_model;
};

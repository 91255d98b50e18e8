/*
 * Shows a copy of the remembered records, each refreshed by update() before it enters the model,
 * while the application is marked as busy.
 */
#include "app/browser/FileInfoCacheDialog.h"

#include "cvs/FileInfoCache.h"
#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
#include "framework/BaseApplication.h"
#include "views/TreeView.h"

FileInfoCacheDialog::FileInfoCacheDialog(QWidget* parent) : CacheDialog(parent)
{
    DebugOutput::write("FileInfoCacheDialog::FileInfoCacheDialog.\n");
    // Done in the body because the model, a member, doesn't exist yet while the base class is
    // constructed.
    _setModel(m_model);
}

void FileInfoCacheDialog::setCache(const FileInfoCache& cache)
{
    DebugOutput::write("FileInfoCacheDialog::setCache.\n");

    auto* application = Singleton::get().application<BaseApplication>();
    application->busy();
    FileInfo::List records = cache.records();
    for (FileInfo& record : records)
        record.update();
    application->idle();

    m_model.set(records);
    // Only now are there new rows to measure.
    list().resizeColumns();
}

#pragma once

#include "app/browser/CacheDialog.h"
#include "app/browser/FileInfoModel.h"

class FileInfoCache;

/// Lists the files whose status is remembered.
class FileInfoCacheDialog : public CacheDialog
{
public:
    explicit FileInfoCacheDialog(QWidget* parent);

    void setCache(const FileInfoCache& cache);

private:
    FileInfoModel m_model;
};

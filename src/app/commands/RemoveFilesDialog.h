#pragma once

#include "app/browser/FileInfoModel.h"
#include "framework/QuestionDialog.h"

/// Asks before files are deleted from the disk. Their names are behind the details link.
class RemoveFilesDialog : public QuestionDialog
{
    Q_OBJECT

public:
    RemoveFilesDialog(QWidget* parent, const FileInfo::List& files);

private:
    FileInfoModel m_model;
};

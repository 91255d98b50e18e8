#pragma once

#include "navigation/BaseFileInformationDialog.h"

class FileInfo;

/// The properties of a file, with its cvs status.
class FileInformationDialog : public BaseFileInformationDialog
{
    Q_OBJECT

public:
    FileInformationDialog(QWidget* parent, const FileInfo& fileInfo);
};

#pragma once

#include "app/commands/FileSelectionDialog.h"

/// Asks which files to add to the repository.
class CvsAddDialog : public FileSelectionDialog
{
    Q_OBJECT

public:
    CvsAddDialog(QWidget* parent, const FileInfo::List& files);
};

#pragma once

#include "app/commands/FileSelectionDialog.h"

class QButtonGroup;

/// Asks which files to remove from the repository, and what becomes of their local copies.
class CvsRemoveDialog : public FileSelectionDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        DELETE_FILES = 0,
        RENAME_FILES = 1
    };

    CvsRemoveDialog(QWidget* parent, const FileInfo::List& files);

    [[nodiscard]] Mode mode() const;
    void setMode(Mode mode);

private:
    QButtonGroup* m_modes;
};

#pragma once

#include "app/commands/FileSelectionDialog.h"

class QButtonGroup;

/// Asks which files to remove from the repository, and what becomes of their local copies.
///
/// Of some files the local copy is the only one: the repository holds no revision of a file that cvs does
/// not know, or that is added and not yet committed, nor the local changes of a file, in conflict or not.
/// The dialog names them, and leaves them out unless the user chooses them.
class CvsRemoveDialog : public FileSelectionDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        DELETE_FILES = 0,
        RENAME_FILES = 1
    };

    /// @p onlyCopies are those of the @p files of which the repository holds no revision, and @p changed
    /// those whose local changes it lacks.
    CvsRemoveDialog(QWidget* parent, const FileInfo::List& files, const FileInfo::List& onlyCopies = {},
                    const FileInfo::List& changed = {});

    [[nodiscard]] Mode mode() const;
    void setMode(Mode mode);

private:
    void _leaveOut(const FileInfo::List& files);
    void _warn(const FileInfo::List& files, const QString& one, const QString& several);

    QButtonGroup* m_modes;
};

#pragma once

#include "app/commands/FileSelectionDialog.h"

class TextEditor;

/// Asks which files to commit, and with what comment. It starts with the comment that was accepted last in
/// this run, so that a refused commit does not cost the user their text.
class CvsCommitDialog : public FileSelectionDialog
{
    Q_OBJECT

public:
    CvsCommitDialog(QWidget* parent, const FileInfo::List& files);

    /// For committing the whole of @p directory.
    CvsCommitDialog(QWidget* parent, const FileInfo& directory);

    [[nodiscard]] TextEditor& commentEditor() const { return *m_editor; }
    [[nodiscard]] QString comment() const;

private slots:
    void _saveComments();

private:
    static inline QString m_lastComment;
    TextEditor* m_editor;
};

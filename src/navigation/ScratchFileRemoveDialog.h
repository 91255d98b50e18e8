#pragma once

#include "files/FileRecord.h"
#include "framework/CustomDialog.h"

class FileRecordModel;
class TreeView;

/// Lists temporary files, all selected at first, and asks which to remove. It can only be accepted with
/// a selection, and removes nothing itself.
class ScratchFileRemoveDialog : public CustomDialog
{
    Q_OBJECT

public:
    ScratchFileRemoveDialog(QWidget* parent, const FileRecord::List& files);

    [[nodiscard]] FileRecord::List selectedFiles() const;

private:
    void _addExplanation();
    void _addList(const FileRecord::List& files);
    void _updateActions();
    void _updateContextMenu(const QPoint& position);

    FileRecordModel* m_model;
    TreeView* m_list;
    QAction* m_clearSelectionAction = nullptr;
    QAction* m_selectAllAction = nullptr;
};

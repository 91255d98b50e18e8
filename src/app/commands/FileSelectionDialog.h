#pragma once

#include "app/browser/FileInfoModel.h"
#include "framework/CustomDialog.h"

class TreeView;

/// Shows the files that a cvs command is about to get, so that the user can leave some out. It cannot be
/// accepted with none. A derived dialog puts its own controls into the column at the right.
class FileSelectionDialog : public CustomDialog
{
    Q_OBJECT

public:
    FileSelectionDialog(QWidget* parent, const FileInfo::List& files);

    [[nodiscard]] FileInfo::List selectedFiles() const;

    [[nodiscard]] TreeView& list() const { return *m_list; }
    [[nodiscard]] const FileInfoModel& model() const { return m_model; }

    /// The column at the right, above "Select All" and "Clear Selection".
    [[nodiscard]] QVBoxLayout* buttonLayout() const { return m_controls; }

protected:
    /// Names the OK button after the command.
    void _setCommand(const QString& text, const QString& toolTip);

private slots:
    void _updateButtons();

private:
    FileInfoModel m_model;
    TreeView* m_list;
    QVBoxLayout* m_controls;
    QPushButton* m_clearButton;
};

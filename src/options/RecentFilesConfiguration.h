#pragma once

#include "foundation/Counter.h"
#include "navigation/FileRecordModel.h"
#include "options/widgets/OptionWidgetList.h"

#include <QWidget>

class FileList;
class OptionForm;
class TreeView;

/// Edits the options of a recent-files list, and a copy of its records that write() hands back.
class RecentFilesConfiguration : public QWidget, public OptionWidgetList, private Counter
{
    Q_OBJECT

public:
    RecentFilesConfiguration(QWidget* parent, FileList& files);

    using OptionWidgetList::read;
    using OptionWidgetList::write;

    /// Shows the records for the first time.
    void read();
    void write();

    /// Drops the edits of the records.
    void reload();

    [[nodiscard]] bool hasOtherEdits() const override { return m_edited; }

signals:
    void modified();

private:
    void _fillOptions(OptionForm form);
    void _fillFiles(OptionForm form);

    void _clean();
    void _remove();
    void _setEdited(bool edited);
    void _updateButtons();

    FileList& m_files;
    FileRecordModel m_model;
    bool m_edited = false;
    TreeView* m_list = nullptr;
    QAction* m_cleanAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_reloadAction = nullptr;
};

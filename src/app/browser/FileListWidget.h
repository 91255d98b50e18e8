#pragma once

#include "app/browser/FileInfoModel.h"

#include <QItemSelectionModel>
#include <QWidget>

class AnimatedTreeView;
class BaseContextMenu;
class BaseFileInfoToolTipWidget;
class QAbstractItemView;

/// The files of the browser, as icons or as a table. The rows, the selection and the focus outlast a change
/// from one to the other.
class FileListWidget : public QWidget
{
    Q_OBJECT

public:
    /// There is no view until setShowDetails() has been called.
    explicit FileListWidget(QWidget* parent);

    [[nodiscard]] FileInfoModel& model() { return m_model; }
    [[nodiscard]] QAbstractItemView& view() const { return *m_view; }

    /// Builds the view anew: the table for true, else the icons.
    void setShowDetails(bool show);

    /// Says whether the table begins with a row that leads to the parent directory.
    void setShowNavigator(bool show);

    /// Empties the list for another directory. The table fades out.
    void clear();
    void changeRows(const FileInfo::List& removed, const FileInfo::List& changed);

    [[nodiscard]] FileInfo::List selectedFiles() const;
    [[nodiscard]] QIcon icon(const FileInfo& record) const;

    /// Selects @p file alone and scrolls to it, unless it is selected already. Returns false without its row.
    bool select(const File& file);

signals:
    /// Also emitted when the records of the selected rows may have changed, but not for a change of view,
    /// which keeps the selection.
    void selectionChanged();

    /// The user has gone to another row. An empty record tells that this row has gone from the directory.
    void chosen(const FileInfo& record);
    void activated(const FileInfo& record);

    /// @p menu holds the entries that concern the view, and opens when the receivers have added theirs.
    void contextMenuAboutToShow(BaseContextMenu& menu);

private:
    template <typename View>
    void _install(View* view);
    [[nodiscard]] AnimatedTreeView* _table() const;
    void _updateNavigator();
    /// Takes note of the row that the user has gone to, if any; @p previous is the one left, when the current
    /// row has changed.
    void _noteChoice(const QModelIndex& previous);
    void _showToolTip(const QModelIndex& index);
    void _showContextMenu(const QPoint& position);

    FileInfoModel m_model;
    QItemSelectionModel m_selection{&m_model};
    BaseFileInfoToolTipWidget* m_toolTip;
    QAbstractItemView* m_view = nullptr;
    FileInfo m_chosen;
    bool m_showNavigator = true;
    bool m_isSwitchingViews = false; ///< The selection goes and comes back.
};

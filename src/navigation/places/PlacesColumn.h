#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

class FileSystemWatcher;
class PlacesWidgetItem;
class QListView;
class QVBoxLayout;

/// The entries of the places panel from top to bottom. It lays them out, keeps at most one selected, and
/// follows the disk so that a local entry is valid exactly while its folder exists.
///
/// A position counts all entries, hidden ones too.
class PlacesColumn : public QObject
{
    Q_OBJECT

public:
    /// Installs the layout of @p panel, which gets to filter the events of every entry.
    explicit PlacesColumn(QWidget* panel);

    [[nodiscard]] const QList<PlacesWidgetItem*>& items() const { return m_items; }
    [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }

    /// Makes a blank entry at @p position, or at the nearer end.
    PlacesWidgetItem* insert(int position);

    /// Moves @p item to before the entry that is now at @p position.
    void move(PlacesWidgetItem* item, int position);
    void remove(PlacesWidgetItem* item);
    void clear();

    /// Returns the selected entry, or null.
    [[nodiscard]] PlacesWidgetItem* focusItem() const;
    void setFocusItem(const PlacesWidgetItem* item);

    /// Returns the entry that the user is dragging, or null.
    [[nodiscard]] PlacesWidgetItem* draggedItem() const;

    /// Returns the position of the gap between entries that is nearest to the height @p y of the panel.
    [[nodiscard]] int positionAt(int y) const;

    /// Returns the height of the gap before @p position.
    [[nodiscard]] int gapAt(int position) const;

    /// Hides the entries that are flagged as hidden, unless @p showAll is given.
    void updateVisibility(bool showAll);

    /// Looks for the folder of every local entry, and watches for it to go or to come back.
    void updateItems();

    /// The same for @p item alone, which has been given another place.
    void updateItem(PlacesWidgetItem* item);

signals:
    void clicked(const PlacesWidgetItem* item);

private:
    /// Lets the entries be dragged while there are several; @p added is the only one new since the last call.
    void _updateDragState(PlacesWidgetItem* added = nullptr);

    /// Looks for the folder of @p item, and watches the directory in which it is or would appear.
    void _check(PlacesWidgetItem* item);
    void _unwatch(const PlacesWidgetItem* item);

    /// Gives @p directory to a watcher with room, a new one if need be, and returns that watcher.
    FileSystemWatcher* _watch(const QString& directory);

    QWidget* m_panel;
    QListView* m_itemView;
    QVBoxLayout* m_layout;
    QList<PlacesWidgetItem*> m_items;

    /// A watched directory: for how many entries, and by which of the watchers.
    struct Watch
    {
        int entries = 0;
        FileSystemWatcher* watcher = nullptr;
    };

    /// The directory that is watched for each local entry, and what watches each.
    QHash<const PlacesWidgetItem*, QString> m_watchedDirectories;
    QHash<QString, Watch> m_watches;
    QList<FileSystemWatcher*> m_watchers;

    /// Started by the first change that any watcher sees, so that all that change within its interval, in
    /// one directory or in thousands, make one look at every entry.
    QTimer m_changeDelay;
};

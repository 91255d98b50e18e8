/*
 * Keeps a list of entries and a vertical layout in the same order, so that one position serves
 * both, and ties the validity of local entries to the disk. Each local entry is mapped to one
 * existing directory, and entries with the same directory share a counted watch on it. A change
 * seen by a watcher starts a single delay timer, whose timeout checks the entries again and moves
 * their watches where needed. Entries must leave through remove(), which releases their watch
 * before they are deleted.
 */
#include "navigation/places/PlacesColumn.h"

#include "files/FileSystemWatcher.h"
#include "foundation/DebugOutput.h"
#include "navigation/places/PlacesWidgetItem.h"
#include "widgets/DragMonitor.h"

#include <QListView>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

constexpr int margin = 2;

/// The directories that one watcher is given at most. A watcher looks through all of its directories for
/// each one added, so a long column is spread over several.
constexpr qsizetype directoriesPerWatcher = 256;

/// How long changes on the disk are gathered before the entries are looked at again.
constexpr std::chrono::milliseconds changeDelay{500};

/// Returns @p folder, which is expanded, or, while that is missing, the nearest directory above it, in which
/// it would appear.
File nearestDirectory(const File& folder)
{
    File directory = folder;
    // With only /data left of /data/a/b, this climbs from /data/a/b over /data/a to /data. A
    // directory that is its own parent ends the climb.
    while (!directory.isDirectory() && directory.path() != directory)
        directory = directory.path();
    return directory;
}

} // namespace

PlacesColumn::PlacesColumn(QWidget* panel)
    : QObject(panel), m_panel(panel), m_itemView(new QListView(panel)), m_layout(new QVBoxLayout(panel))
{
    m_itemView->hide();
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(0);
    // The stretch stays last in the layout, so an entry has the same index there as in the list,
    // and inserting at count() puts it just above the stretch.
    m_layout->addStretch(1);

    m_changeDelay.setSingleShot(true);
    m_changeDelay.setInterval(changeDelay);
    connect(&m_changeDelay, &QTimer::timeout, this, &PlacesColumn::updateItems);
}

PlacesWidgetItem* PlacesColumn::insert(int position)
{
    auto* item = new PlacesWidgetItem(m_panel);
    item->setView(m_itemView);
    item->installEventFilter(m_panel);
    connect(item, &QAbstractButton::pressed, this, [this, item] { setFocusItem(item); });
    connect(item, &QAbstractButton::clicked, this, [this, item] { emit clicked(item); });

    position = std::clamp(position, 0, count());
    m_items.insert(position, item);
    m_layout->insertWidget(position, item);
    item->show();
    _updateDragState(item);
    return item;
}

void PlacesColumn::move(PlacesWidgetItem* item, int position)
{
    // The position still counts the entry itself, which leaves its old place first: moved from 1
    // to before 4, it ends at 3, while from 4 to before 1 it ends at 1. The entry must belong to
    // this column.
    const qsizetype from = m_items.indexOf(item);
    const int to = from < position ? position - 1 : position;
    m_items.move(from, to);
    m_layout->removeWidget(item);
    m_layout->insertWidget(to, item);
}

void PlacesColumn::remove(PlacesWidgetItem* item)
{
    _unwatch(item);
    m_items.removeOne(item);
    m_layout->removeWidget(item);
    item->hide();
    // Deletion waits for the event loop, since the removal may come from a signal or event of this
    // very entry.
    item->deleteLater();
    _updateDragState();
}

void PlacesColumn::clear()
{
    while (!m_items.isEmpty())
        remove(m_items.last());
}

PlacesWidgetItem* PlacesColumn::focusItem() const
{
    const auto found = std::ranges::find_if(m_items, &PlacesWidgetItem::hasFocus);
    return found == m_items.end() ? nullptr : *found;
}

void PlacesColumn::setFocusItem(const PlacesWidgetItem* item)
{
    DebugOutput::write("PlacesWidget::_updateFocus.\n");
    for (PlacesWidgetItem* each : std::as_const(m_items))
        each->setFocus(each == item);
}

PlacesWidgetItem* PlacesColumn::draggedItem() const
{
    const auto found =
        std::ranges::find_if(m_items, &DragMonitor::dragInProgress, &PlacesWidgetItem::dragMonitor);
    return found == m_items.end() ? nullptr : *found;
}

int PlacesColumn::positionAt(int y) const
{
    // Searches from the bottom for a visible entry whose centre lies above y. With entries over
    // rows 2 to 21 and 22 to 41, the centres are 11 and 31, so a y of 25 gives position 1.
    for (int position = count(); position > 0; --position) {
        const PlacesWidgetItem* above = m_items.at(position - 1);
        if (!above->isHidden() && above->geometry().center().y() < y)
            return position;
    }
    return 0;
}

int PlacesColumn::gapAt(int position) const
{
    int y = margin;
    for (const PlacesWidgetItem* above : m_items.first(position)) {
        if (!above->isHidden())
            y = above->geometry().bottom() + 1;
    }
    return y;
}

void PlacesColumn::updateVisibility(bool showAll)
{
    for (PlacesWidgetItem* item : std::as_const(m_items)) {
        item->setVisible(showAll || !item->hasFlag(LocalFileInfo::HIDDEN));
        if (item->isHidden()) {
            item->setFocus(false);
            item->setMouseOver(false);
        }
    }
}

void PlacesColumn::updateItems()
{
    DebugOutput::write("PlacesWidget::_updateItems.\n");
    for (PlacesWidgetItem* item : std::as_const(m_items))
        _check(item);
}

void PlacesColumn::updateItem(PlacesWidgetItem* item)
{
    _check(item);
}

void PlacesColumn::_check(PlacesWidgetItem* item)
{
    const BaseFileInfo& place = item->fileInfo();
    const bool local = place.isLocal() && !place.file().isEmpty();
    const File folder = local ? place.file().expand() : File();
    const File directory = local ? nearestDirectory(folder) : File();
    // Entries that are not local keep the validity they were given. Something at the path that is
    // no directory still counts as existing.
    if (local)
        item->setIsValid(directory == folder || folder.exists());
    // An entry without a watch yields an empty path here, which equals the empty directory of a
    // place that is not local, so such an entry needs no change.
    if (directory == m_watchedDirectories.value(item))
        return;

    _unwatch(item);
    if (local) {
        m_watchedDirectories.insert(item, directory);
        // _watch() leaves m_watches alone, so this reference stays good across the call.
        Watch& watch = m_watches[directory];
        if (++watch.entries == 1)
            watch.watcher = _watch(directory);
    }
}

void PlacesColumn::_unwatch(const PlacesWidgetItem* item)
{
    const auto found = m_watchedDirectories.constFind(item);
    if (found == m_watchedDirectories.cend())
        return;

    const auto watch = m_watches.find(*found);
    if (--watch->entries == 0) {
        // The path is still read through found here, so that record is erased last.
        watch->watcher->removePath(*found);
        m_watches.erase(watch);
    }
    m_watchedDirectories.erase(found);
}

FileSystemWatcher* PlacesColumn::_watch(const QString& directory)
{
    // The newest watcher is the one most likely to have room.
    const auto roomy =
        std::ranges::find_if(m_watchers.crbegin(), m_watchers.crend(), [](const auto* watcher) {
            return watcher->directories().size() < directoriesPerWatcher;
        });
    FileSystemWatcher* watcher = roomy != m_watchers.crend() ? *roomy : nullptr;
    if (!watcher) {
        watcher = m_watchers.emplace_back(new FileSystemWatcher(this));
        // Not restarted, or a directory that changes all the time would keep every other change from view.
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (!m_changeDelay.isActive())
                m_changeDelay.start();
        });
    }
    watcher->addPath(directory);
    return watcher;
}

void PlacesColumn::_updateDragState(PlacesWidgetItem* added)
{
    // One entry alone cannot be dragged; the state of the others changes only when a second one comes or
    // goes.
    const bool draggable = count() > 1;
    // A first entry gets dragging turned off and a third or later one turned on, without touching
    // the rest. The second falls through to the loop, which turns it on for both.
    if (added && count() != 2)
        return added->dragMonitor().setDragEnabled(draggable);
    if (count() <= 2) {
        for (const PlacesWidgetItem* item : std::as_const(m_items))
            item->dragMonitor().setDragEnabled(draggable);
    }
}

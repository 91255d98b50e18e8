#include "navigation/places/PlacesColumn.h"

#include "files/FileSystemWatcher.h"
#include "foundation/DebugOutput.h"
#include "navigation/places/PlacesWidgetItem.h"
#include "widgets/DragMonitor.h"

#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int margin = 2;

/// Returns @p folder or, while that is missing, the nearest directory above it, in which it would appear.
File nearestDirectory(const File& folder)
{
    File directory = folder.expand();
    while (!directory.isDirectory() && directory.path() != directory)
        directory = directory.path();
    return directory;
}

} // namespace

PlacesColumn::PlacesColumn(QWidget* panel)
    : QObject(panel),
      m_panel(panel),
      m_itemView(new QListView(panel)),
      m_layout(new QVBoxLayout(panel)),
      m_watcher(new FileSystemWatcher(this))
{
    m_itemView->hide();
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    connect(m_watcher, &FileSystemWatcher::directoryChangedDelayed, this, &PlacesColumn::updateItems);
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
    const QString directory = local ? QString(nearestDirectory(place.file())) : QString();
    if (local)
        item->setIsValid(place.file().exists());
    if (directory == m_watchedDirectories.value(item))
        return;

    _unwatch(item);
    if (local) {
        m_watchedDirectories.insert(item, directory);
        if (++m_watchCounts[directory] == 1)
            m_watcher->addPath(directory);
    }
}

void PlacesColumn::_unwatch(const PlacesWidgetItem* item)
{
    const auto found = m_watchedDirectories.constFind(item);
    if (found == m_watchedDirectories.cend())
        return;

    if (--m_watchCounts[*found] == 0) {
        m_watchCounts.remove(*found);
        m_watcher->removePath(*found);
    }
    m_watchedDirectories.erase(found);
}

void PlacesColumn::_updateDragState(PlacesWidgetItem* added)
{
    // One entry alone cannot be dragged; the state of the others changes only when a second one comes or
    // goes.
    const bool draggable = count() > 1;
    if (added && count() != 2)
        return added->dragMonitor().setDragEnabled(draggable);
    if (count() <= 2) {
        for (const PlacesWidgetItem* item : std::as_const(m_items))
            item->dragMonitor().setDragEnabled(draggable);
    }
}

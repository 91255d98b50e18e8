/*
 * Joins the column of entries, their actions and their tool tip into one panel, and keeps the
 * entries in step with a resource file. New entries with a place pass through _insert(), and
 * _setPlace() gives an entry its record, checks it on the disk and announces remote places. Key
 * events reach _handleEntryKey() both from the panel and, through the event filter, from the
 * entries. Reading the file remembers what panel and file held, and writing merges against that
 * memory before it replaces the file.
 */
#include "navigation/places/PlacesWidget.h"

#include "files/DefaultFolders.h"
#include "files/LocalFileInfo.h"
#include "foundation/DebugOutput.h"
#include "foundation/ListMerge.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/Singleton.h"
#include "foundation/XmlNames.h"
#include "navigation/BaseFileIconProvider.h"
#include "navigation/places/PlacesActions.h"
#include "navigation/places/PlacesColumn.h"
#include "navigation/places/PlacesDrop.h"
#include "navigation/places/PlacesToolTipWidget.h"
#include "navigation/places/PlacesWidgetItem.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

/// Returns the last component of the path, whether or not a "/" follows it.
QString folderName(const BaseFileInfo& fileInfo)
{
    // "/srv/music/" gives "music", while "/" gives an empty name, which insert() replaces and
    // add() keeps.
    return fileInfo.file().section(u'/', -1, -1, QString::SectionSkipEmpty);
}

QString labelOf(const BaseFileInfo& fileInfo)
{
    return fileInfo.hasAlias() ? fileInfo.alias() : folderName(fileInfo);
}

/// Accepts @p event as a copy. A move, which some programs propose, would have them delete the folder.
void acceptAsCopy(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    // Qt puts its default action in place of one that the source does not offer, so the action is
    // read back: a source that allows nothing but a move is refused.
    event->setAccepted(event->dropAction() != Qt::MoveAction);
}

} // namespace

// Members are initialised in the order of their declaration, and the actions are given the column,
// so m_column has to stay declared before m_actions.
PlacesWidget::PlacesWidget(QWidget* parent)
    : QWidget(parent),
      Counter("PlacesWidget"),
      m_column(new PlacesColumn(this)),
      m_actions(new PlacesActions(this, m_column)),
      m_toolTip(new PlacesToolTipWidget(this))
{
    DebugOutput::write("PlacesWidget::PlacesWidget.\n");
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);

    connect(m_column, &PlacesColumn::clicked, this, &PlacesWidget::_buttonClicked);
    connect(m_actions, &PlacesActions::relocationRequested, this, &PlacesWidget::_relocate);
    connect(m_actions, &PlacesActions::addRequested, this,
            [this](int position, const QString& label, const BaseFileInfo& fileInfo) {
                insert(position, label.isEmpty() ? folderName(fileInfo) : label, fileInfo);
            });
    Singleton::followSaving(this, &PlacesWidget::_saveConfiguration);

    Singleton::followConfiguration(this, &PlacesWidget::_updateConfiguration);
}

void PlacesWidget::setIconProvider(BaseFileIconProvider* provider)
{
    DebugOutput::write("PlacesWidget::setIconProvider.\n");
    m_iconProvider = provider;
    for (PlacesWidgetItem* item : m_column->items()) {
        // Icons that an entry already has are kept, so a second provider changes only entries that
        // are still without one.
        if (item->icon().isNull() && !item->isSeparator())
            item->setIcon(_icon(item->fileInfo()));
    }
}

QList<BaseFileInfo> PlacesWidget::items() const
{
    DebugOutput::write("PlacesWidget::items.\n");
    QList<BaseFileInfo> records;
    for (const PlacesWidgetItem* item : m_column->items())
        records.append(item->fileInfo());
    return records;
}

bool PlacesWidget::setItemIsValid(const BaseFileInfo& fileInfo, bool valid)
{
    DebugOutput::trace(1, "PlacesWidget::setItemIsValid - fileInfo: ", fileInfo, " value: ", int(valid));
    bool changed = false;
    for (PlacesWidgetItem* item : m_column->items()) {
        // Several entries may lead to the same place. The loop goes on after a match so that all
        // of them are updated.
        if (item->fileInfo().file() == fileInfo.file() && item->fileInfo().location() == fileInfo.location())
            changed |= item->setIsValid(valid);
    }
    return changed;
}

bool PlacesWidget::eventFilter(QObject* object, QEvent* event)
{
    // PlacesColumn::insert() installs the panel as filter on each entry. Returning true for an
    // entry key keeps it from the entry, while hover and press events are only observed and go on
    // to it.
    if (const auto* item = qobject_cast<PlacesWidgetItem*>(object)) {
        if (_handleEntryKey(event))
            return true;
        if (event->type() == QEvent::HoverEnter && !item->isSeparator())
            _showToolTip(*item);
        else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::MouseButtonPress)
            m_toolTip->hide();
    }
    return QWidget::eventFilter(object, event);
}

void PlacesWidget::clear()
{
    m_column->clear();
}

void PlacesWidget::add(const BaseFileInfo& fileInfo)
{
    add(folderName(fileInfo), fileInfo);
}

void PlacesWidget::add(const QString& label, const BaseFileInfo& fileInfo)
{
    add(_icon(fileInfo), label, fileInfo);
}

void PlacesWidget::add(const QIcon& icon, const QString& label, const BaseFileInfo& fileInfo)
{
    DebugOutput::write("PlacesWidget::add.\n");
    _insert(m_column->count(), icon, label, fileInfo);
}

void PlacesWidget::insert(int position, const BaseFileInfo& fileInfo)
{
    insert(position, labelOf(fileInfo), fileInfo);
}

void PlacesWidget::insert(int position, const QString& label, const BaseFileInfo& fileInfo)
{
    insert(position, _icon(fileInfo), label, fileInfo);
}

void PlacesWidget::insert(int position, const QIcon& icon, const QString& label, const BaseFileInfo& fileInfo)
{
    DebugOutput::write("PlacesWidget::insert.\n");
    // A label can be empty here because the path is "/", which has no last component.
    _insert(position, icon, label.isEmpty() ? QStringLiteral("Root") : label, fileInfo);
}

bool PlacesWidget::event(QEvent* event)
{
    // Serves the keys that arrive while the panel itself has the focus; eventFilter() does the
    // same for its entries.
    return _handleEntryKey(event) || QWidget::event(event);
}

void PlacesWidget::mousePressEvent(QMouseEvent* event)
{
    DebugOutput::write("PlacesWidget::mousePressEvent.\n");
    // A press beside the entries gives null here, which clears the selection.
    m_column->setFocusItem(qobject_cast<PlacesWidgetItem*>(childAt(event->pos())));
    QWidget::mousePressEvent(event);
}

void PlacesWidget::paintEvent(QPaintEvent*)
{
    if (!m_dropLine)
        return;

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawLine(0, *m_dropLine, width(), *m_dropLine);
}

void PlacesWidget::dragEnterEvent(QDragEnterEvent* event)
{
    DebugOutput::write("PlacesWidget::dragEnterEvent.\n");
    // An enter event that is not accepted brings no moves and no drop, so the data is checked here
    // and not again on each move.
    if (PlacesDrop::canDecode(*event->mimeData()))
        _followDrag(event);
}

void PlacesWidget::dragMoveEvent(QDragMoveEvent* event)
{
    DebugOutput::write("PlacesWidget::dragMoveEvent.\n");
    _followDrag(event);
}

void PlacesWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    DebugOutput::write("PlacesWidget::dragLeaveEvent.\n");
    _setDropLine(std::nullopt);
}

void PlacesWidget::dropEvent(QDropEvent* event)
{
    DebugOutput::write("PlacesWidget::dropEvent.\n");
    // No leave event follows a drop, so the line has to be taken away here.
    _setDropLine(std::nullopt);
    acceptAsCopy(event);

    int position = m_column->positionAt(event->position().toPoint().y());
    // An entry of the panel is moved, not decoded. If no entry of this column is being dragged, or
    // the gap is the one right above the dragged entry, nothing happens. Other data becomes new
    // entries in their given order: three folders dropped at position 2 land at 2, 3 and 4.
    if (!event->mimeData()->hasFormat(PlacesWidgetItem::mimeType)) {
        for (const BaseFileInfo& folder : PlacesDrop::decode(*event->mimeData()))
            insert(position++, folder);
    } else if (PlacesWidgetItem* item = m_column->draggedItem();
               item && m_column->gapAt(position) != item->y()) {
        m_column->move(item, position);
    }
}

QIcon PlacesWidget::_icon(const BaseFileInfo& fileInfo) const
{
    // An entry made while there is no provider gets a null icon, by which setIconProvider() later
    // finds it.
    return m_iconProvider ? m_iconProvider->icon(fileInfo) : QIcon();
}

void PlacesWidget::_insert(int position, const QIcon& icon, const QString& label,
                           const BaseFileInfo& fileInfo)
{
    PlacesWidgetItem* item = m_column->insert(position);
    item->setIcon(icon);
    item->setText(label);
    _setPlace(item, fileInfo);
}

void PlacesWidget::_addSeparator()
{
    DebugOutput::write("PlacesWidget::_addSeparator.\n");
    m_column->insert(m_column->count())->setIsSeparator(true);
}

void PlacesWidget::_relocate(PlacesWidgetItem* item, const BaseFileInfo& fileInfo)
{
    // Without a provider, _icon() would return a null icon and wipe out the one the entry has.
    if (m_iconProvider)
        item->setIcon(_icon(fileInfo));
    _setPlace(item, fileInfo);
}

void PlacesWidget::_setPlace(PlacesWidgetItem* item, const BaseFileInfo& fileInfo)
{
    // The record comes first, because updateItem() reads the place from it. Validity is then
    // reset, or an entry moved from a missing folder to a remote place would stay disabled; for a
    // local place updateItem() corrects it at once.
    item->setFileInfo(fileInfo);
    item->setIsValid(true);
    m_column->updateItem(item);
    if (fileInfo.isRemote() && !fileInfo.file().isEmpty())
        emit remoteItemAdded(fileInfo);
}

void PlacesWidget::_buttonClicked(const PlacesWidgetItem* item)
{
    DebugOutput::write("PlacesWidget::_buttonClicked.\n");
    if (!item->isSeparator() && item->isValid())
        emit itemSelected(item->fileInfo());
}

void PlacesWidget::_showToolTip(const PlacesWidgetItem& item)
{
    // A copy is refreshed for the tip, so the record held by the entry stays as it is.
    BaseFileInfo fileInfo = item.fileInfo();
    if (fileInfo.isLocal())
        fileInfo.update();

    // No watcher reports a volume that has been mounted.
    if (!item.isValid())
        m_column->updateItems();

    m_toolTip->setFileInfo(item.label(), fileInfo, item.icon());
    // The entries are direct children of the panel, so their position can be mapped from its
    // coordinates.
    m_toolTip->setIndexRect({mapToGlobal(item.pos()), item.size()});
    m_toolTip->showDelayed();
}

bool PlacesWidget::_handleEntryKey(QEvent* event)
{
    // Claimed before any shortcut of the window sees it: the browser's Delete would take its own files.
    const bool overriding = event->type() == QEvent::ShortcutOverride;
    if (!overriding && event->type() != QEvent::KeyPress)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (!m_actions->isEntryKey(*key))
        return false;

    // An accepted override makes Qt deliver the key as an ordinary press instead of a shortcut.
    // The action runs on that press alone, so that one keystroke does not trigger it twice.
    key->accept();
    if (!overriding)
        m_actions->triggerEntryKey(*key);
    return true;
}

void PlacesWidget::_followDrag(QDropEvent* event)
{
    acceptAsCopy(event);
    if (!event->isAccepted())
        return;

    // The line is painted beneath the entries, so it keeps clear of the selected one's background.
    const int gap = m_column->gapAt(m_column->positionAt(event->position().toPoint().y()));
    const PlacesWidgetItem* selected = m_column->focusItem();
    // If the gap is at 22 and the selected entry starts there too, the line goes to 21.
    _setDropLine(selected && selected->y() == gap ? gap - 1 : gap);
}

void PlacesWidget::_setDropLine(std::optional<int> y)
{
    // Drag moves come in quick succession, so the panel is repainted only when the line appears,
    // goes or shifts.
    if (std::exchange(m_dropLine, y) != y)
        update();
}

void PlacesWidget::_updateConfiguration()
{
    DebugOutput::write("PlacesWidget::_updateConfiguration.\n");
    Options& options = OptionStore::get();
    _setDBFile(options.contains("RC_FILE") ? options.text("RC_FILE") : QString());
    // Follows the reading of the file, so that the hiding also covers entries that have just been
    // loaded.
    m_actions->updateConfiguration();

    // Default places are added once and the option then records it, so those that the user removes
    // do not come back with the next configuration update.
    if (!options.contains("PLACES_HAS_DEFAULTS") || !options.get<bool>("PLACES_HAS_DEFAULTS"))
        _addDefaultPlaces();
    options.set("PLACES_HAS_DEFAULTS", true);
}

void PlacesWidget::_saveConfiguration()
{
    DebugOutput::write("PlacesWidget::_saveConfiguration.\n");
    _write();
}

void PlacesWidget::_setDBFile(const File& file)
{
    DebugOutput::trace(1, "PlacesWidget::_setDBFile - file: ", file);
    // A configuration update that names the same file must not reread it, or changes not yet saved
    // would be lost. An empty panel has none to lose and is read again.
    if (file == m_dbFile && m_column->count() > 0)
        return;

    m_dbFile = file;
    if (file.localName().startsWith(u'.'))
        file.setHidden();
    _read();
}

void PlacesWidget::_read()
{
    DebugOutput::write("PlacesWidget::_read.\n");
    clear();
    // Two empty lists stand for a file that does not exist yet: entries made from now on count as
    // added here, and any found in the file when it is written count as added elsewhere.
    m_synced.emplace();
    if (!m_dbFile.exists())
        return;

    ResourceFile resourceFile(m_dbFile);
    const QDomElement element = resourceFile.read(XmlNames::fileInfoList);
    if (!resourceFile.error().message().isEmpty())
        DebugOutput::trace(1, resourceFile.error());

    const LocalFileInfo::List stored(element);
    _show(stored);
    // Panel and file can differ right after reading, for example where a label was derived from
    // the path because no alias was stored. Each side is therefore remembered in its own form, so
    // that such differences do not pass for changes.
    m_synced.emplace(_entries(), stored);
}

void PlacesWidget::_show(const LocalFileInfo::List& entries)
{
    clear();
    for (const LocalFileInfo& entry : entries) {
        if (entry.hasFlag(LocalFileInfo::SEPARATOR))
            _addSeparator();
        else
            add(labelOf(entry), entry);
        // Both branches append, so the last entry is the one just made. Neither passes the flags
        // on.
        m_column->items().last()->setFlags(entry.flags());
    }
}

LocalFileInfo::List PlacesWidget::_entries() const
{
    LocalFileInfo::List entries;
    for (const PlacesWidgetItem* item : m_column->items()) {
        LocalFileInfo& entry = entries.emplace_back(item->fileInfo());
        // The label and flags in use are the item's own, so they are copied over those of its
        // record.
        entry.setAlias(item->label());
        entry.setFlags(item->flags());
    }
    return entries;
}

void PlacesWidget::_write()
{
    DebugOutput::write("PlacesWidget::_write.\n");
    if (m_dbFile.isEmpty())
        return DebugOutput::write("PlacesWidget::write - no file.\n");

    // Another instance may have added or removed places since: they stay added or removed, and are shown.
    ResourceFile resourceFile(m_dbFile);
    const QDomElement stored = resourceFile.read(XmlNames::fileInfoList);
    const LocalFileInfo::List theirs(stored);
    LocalFileInfo::List entries = _entries();
    if (m_synced) {
        // Entries are matched by path, and separators all share an empty key. If A and B were
        // synced, the panel now holds A, B and C, and the file only A, then B was removed
        // elsewhere and C added here, which leaves A and C.
        const auto place = [](const LocalFileInfo& entry) {
            return entry.hasFlag(LocalFileInfo::SEPARATOR) ? QString() : QString(entry.file());
        };
        const LocalFileInfo::List merged =
            ListMerge::merged(entries, m_synced->first, theirs, m_synced->second, place);
        // Showing the merged list destroys and remakes every entry, selection included, so it is
        // done only if the merge brought a difference.
        if (merged.size() != entries.size() || !std::ranges::equal(merged, entries)) {
            _show(merged);
            entries = _entries();
        }
    }
    // A file without a list is written even if the panel is empty; one that already holds the same
    // entries is left untouched.
    if (stored.isNull() || theirs != entries) {
        QDomDocument document;
        resourceFile.replace(entries.domElement(document));
    }
    // Panel and file count as equal from here on, so the next write merges only later changes.
    m_synced.emplace(entries, entries);
}

void PlacesWidget::_addDefaultPlaces()
{
    DebugOutput::write("PlacesWidget::_addDefaultPlaces.\n");
    const DefaultFolders& defaults = DefaultFolders::get();
    // This refers to the column's live list, so the lookups below see entries inserted or moved in
    // earlier rounds.
    const QList<PlacesWidgetItem*>& items = m_column->items();

    int position = 0;
    // Gathers the defaults at the top in their own order. With defaults A and B and a column of X
    // and B, A is inserted at 0, then B moves from 2 to 1, giving A, B, X. A folder that already
    // has an entry keeps its label and flags.
    for (const auto [folder, type] : defaults.folders().asKeyValueRange()) {
        if (folder.isEmpty())
            continue;

        const auto known =
            std::ranges::find(items, folder, [](const auto* item) { return item->fileInfo().file(); });
        if (known != items.end()) {
            m_column->move(*known, position);
        } else {
            insert(position, defaults.name(type), BaseFileInfo(folder, BaseFileInfo::FOLDER));
            // The position never exceeds the count, so the column does not clamp it and the new
            // entry is found exactly there.
            items.at(position)->setFlag(LocalFileInfo::READ_ONLY, true);
        }
        ++position;
    }
}

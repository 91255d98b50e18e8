/*
 * Creates the actions of the places panel, offers them in a context menu and carries them out on
 * the column. A right click or an entry key first records the focused entry in m_contextItem, and
 * a right click also the insert position in m_position; the slots work on these, so they must be
 * set before an action is triggered. New entries and changes of folder are requested by signal,
 * whereas separators, labels, removal and hiding are handled here. Icon size and the choice to
 * show all entries go to the option store, from which updateConfiguration() reads them back.
 */
#include "navigation/places/PlacesActions.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "foundation/Util.h"
#include "framework/WarningDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "navigation/places/PlacesColumn.h"
#include "navigation/places/PlacesWidgetItem.h"
#include "navigation/places/PlacesWidgetItemDialog.h"
#include "widgets/BaseContextMenu.h"
#include "widgets/IconSizeMenu.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

// Rules out editing. Removal tests READ_ONLY alone, so a separator can be removed though not
// edited.
constexpr int notEditable = LocalFileInfo::READ_ONLY | LocalFileInfo::SEPARATOR;

/// Returns the folder that @p dialog names; nothing when that is no folder.
std::optional<BaseFileInfo> chosenFolder(const PlacesWidgetItemDialog& dialog)
{
    const File location = dialog.location();
    // A remote location is taken as it stands, provided it is not empty; a local one has to pass
    // isDirectory().
    if (dialog.isRemote() && !location.isEmpty())
        return BaseFileInfo(location, BaseFileInfo::REMOTE | BaseFileInfo::FOLDER);
    if (location.isDirectory())
        return BaseFileInfo::fromDisk(location.expand());
    return std::nullopt;
}

} // namespace

PlacesActions::PlacesActions(QWidget* panel, PlacesColumn* column)
    : QObject(panel), m_panel(panel), m_column(column), m_iconSizeMenu(new IconSizeMenu(panel))
{
    _installActions();
    connect(m_iconSizeMenu, &IconSizeMenu::iconSizeSelected, this, &PlacesActions::_updateIconSize);

    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this, &PlacesActions::_updateContextMenu);
}

void PlacesActions::updateConfiguration()
{
    const Options& options = OptionStore::get();
    m_iconSizeMenu->select(
        IconSize::Size(options.contains("PLACES_ICON_SIZE") ? options.get<int>("PLACES_ICON_SIZE") : 0));
    if (options.contains("PLACES_SHOW_ALL_ENTRIES"))
        m_showAllEntriesAction->setChecked(options.get<bool>("PLACES_SHOW_ALL_ENTRIES"));
    // Called in any case, because setChecked() emits toggled() only when the state changes, and
    // without that signal the column would not be updated.
    m_column->updateVisibility(m_showAllEntriesAction->isChecked());
}

bool PlacesActions::isEntryKey(const QKeyEvent& key) const
{
    return _entryAction(key) != nullptr;
}

void PlacesActions::triggerEntryKey(const QKeyEvent& key)
{
    QAction* action = _entryAction(key);
    // The slots read m_contextItem, which may still hold the entry of an earlier menu, so it is
    // set anew before the trigger.
    m_contextItem = m_column->focusItem();
    if (action && m_contextItem)
        action->trigger();
}

QAction* PlacesActions::_entryAction(const QKeyEvent& key) const
{
    // The combination includes the modifiers, so Shift+F2 does not count as F2.
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : {m_editItemAction, m_removeItemAction}) {
        if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return action;
    }
    return nullptr;
}

void PlacesActions::_installActions()
{
    DebugOutput::write("PlacesWidget::_installActions.\n");

    const auto command = [this](const QString& iconName, const QString& text, void (PlacesActions::*slot)(),
                                const QKeySequence& shortcut = {}) {
        QAction* action = m_panel->addAction(IconEngine::get(iconName), text, shortcut, this, slot);
        // Limits the shortcut to the time when the panel itself has the focus. For keys pressed on
        // an entry there are isEntryKey() and triggerEntryKey().
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    m_addItemAction = command(IconNames::add, tr("Add Entry..."), &PlacesActions::_addItem);
    m_addSeparatorAction = command(IconNames::add, tr("Add Separator"), &PlacesActions::_insertSeparator);
    m_editItemAction = command(IconNames::edit, tr("Edit Entry..."), &PlacesActions::_editItem, Qt::Key_F2);
    m_removeItemAction =
        command(IconNames::remove, tr("Remove Entry"), &PlacesActions::_removeItem, QKeySequence::Delete);

    const auto toggle = [this](const QString& text, void (PlacesActions::*slot)(bool)) {
        QAction* action = m_panel->addAction(text);
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, slot);
        return action;
    };
    m_hideItemAction = toggle(tr("Hide Entry"), &PlacesActions::_toggleHideItem);
    m_showAllEntriesAction = toggle(tr("Show All Entries"), &PlacesActions::_toggleShowAllEntries);
}

void PlacesActions::_updateContextMenu(const QPoint& position)
{
    DebugOutput::write("PlacesWidget::_updateContextMenu.\n");
    // Position and entry are recorded before the menu opens, because the slots run while exec() is
    // still busy.
    m_position = m_column->positionAt(position.y());
    m_contextItem = m_column->focusItem();

    BaseContextMenu menu(m_panel);
    menu.setHideDisabledActions(true);
    menu.addAction(m_addItemAction);
    menu.addAction(m_addSeparatorAction);
    if (m_contextItem)
        _addItemActions(menu, *m_contextItem);

    const auto isHidden = [](const PlacesWidgetItem* item) { return item->hasFlag(LocalFileInfo::HIDDEN); };
    // Without a hidden entry the action is left out of the menu, and its check mark is cleared;
    // otherwise the next entry to be hidden would stay on view with no visible reason.
    if (std::ranges::any_of(m_column->items(), isHidden))
        menu.addAction(m_showAllEntriesAction);
    else
        m_showAllEntriesAction->setChecked(false);

    menu.addSeparator();
    menu.addMenu(m_iconSizeMenu);
    menu.exec(m_panel->mapToGlobal(position));
}

void PlacesActions::_addItemActions(BaseContextMenu& menu, const PlacesWidgetItem& item)
{
    // The button's own text has its ampersands doubled already.
    m_editItemAction->setText(tr("Edit '%1'").arg(item.text()));
    m_removeItemAction->setText(item.isSeparator() ? tr("Remove Separator")
                                                   : tr("Remove '%1'").arg(item.text()));
    m_hideItemAction->setText(item.isSeparator() ? tr("Hide Separator") : tr("Hide '%1'").arg(item.text()));
    // A change of state emits toggled() and so runs _toggleHideItem(), even though nobody has
    // clicked. That writes back the flag the entry already has, as long as m_contextItem is this
    // same item.
    m_hideItemAction->setChecked(item.hasFlag(LocalFileInfo::HIDDEN));

    menu.addSeparator();
    if (!item.hasFlag(notEditable))
        menu.addAction(m_editItemAction);
    if (!item.hasFlag(LocalFileInfo::READ_ONLY))
        menu.addAction(m_removeItemAction);
    menu.addAction(m_hideItemAction);
}

PlacesWidgetItem* PlacesActions::_contextItem(int excluded) const
{
    // The order matters: contains() turns down a null entry and one that has left the column, so
    // hasFlag() is called only on an entry that the column holds.
    const bool usable = m_column->items().contains(m_contextItem.get()) && !m_contextItem->hasFlag(excluded);
    return usable ? m_contextItem.get() : nullptr;
}

bool PlacesActions::_run(PlacesWidgetItemDialog& dialog, const QString& title) const
{
    const auto* application = Singleton::get().application();
    // Fills the %1 of the title with the application's name, taken from qApp when the singleton
    // has no application.
    dialog.setWindowTitle(title.arg(application ? application->applicationName() : qApp->applicationName()));
    dialog.setOptionName("EDIT_PLACES_ITEM_DIALOG");
    return dialog.exec() == QDialog::Accepted;
}

void PlacesActions::_addItem()
{
    DebugOutput::write("PlacesWidget::_addItem.\n");
    PlacesWidgetItemDialog dialog(m_panel);
    const PlacesWidgetItem* item = _contextItem();
    // Starts from the entry under the menu if there is one, else from the home directory.
    dialog.setFileInfo(item ? item->fileInfo() : BaseFileInfo(Util::home(), BaseFileInfo::FOLDER));
    if (!_run(dialog, tr("Add Places Entry - %1")))
        return;

    const std::optional<BaseFileInfo> folder = chosenFolder(dialog);
    if (!folder) {
        WarningDialog(m_panel, tr("Places item is invalid. <Add Entry> canceled.")).exec();
        return;
    }
    // Uses the position recorded when the menu opened, not where the pointer is after the dialog.
    emit addRequested(m_position, dialog.label(), *folder);
}

void PlacesActions::_insertSeparator()
{
    DebugOutput::write("PlacesWidget::_insertSeparator.\n");
    m_column->insert(m_position)->setIsSeparator(true);
}

void PlacesActions::_editItem()
{
    DebugOutput::write("PlacesWidget::_editItem.\n");
    PlacesWidgetItem* item = _contextItem(notEditable);
    if (!item)
        return;

    PlacesWidgetItemDialog dialog(m_panel);
    dialog.setLabel(item->label());
    dialog.setFileInfo(item->fileInfo());

    // The panel may be filled anew while the dialog is open.
    if (!_run(dialog, tr("Edit Places Entry - %1")) || _contextItem() != item)
        return;

    // A new label alone skips the folder check. If the location or its remoteness changed and the
    // folder is unusable, the edit ends here and the label stays as it was too.
    if (dialog.location() != item->fileInfo().file() || dialog.isRemote() != item->fileInfo().isRemote()) {
        const std::optional<BaseFileInfo> folder = chosenFolder(dialog);
        if (!folder) {
            WarningDialog(m_panel, tr("Places item is invalid. <Edit Entry> canceled.")).exec();
            return;
        }
        emit relocationRequested(item, *folder);
    }
    item->setText(dialog.label());
}

void PlacesActions::_removeItem()
{
    DebugOutput::write("PlacesWidget::_removeItem.\n");
    // The flag is tested again here, because the Delete key gets this far without the menu, which
    // leaves the action out for read-only entries.
    if (PlacesWidgetItem* item = _contextItem(LocalFileInfo::READ_ONLY))
        m_column->remove(item);
}

void PlacesActions::_toggleHideItem(bool hidden)
{
    DebugOutput::write("PlacesWidget::_toggleHideItem.\n");
    if (PlacesWidgetItem* item = _contextItem()) {
        item->setFlag(LocalFileInfo::HIDDEN, hidden);
        // Hiding an entry takes effect on screen through this call, which also respects the choice
        // to show all entries.
        m_column->updateVisibility(m_showAllEntriesAction->isChecked());
    }
}

// Runs for setChecked() as well as for a click, so updateConfiguration() and _updateContextMenu()
// can also cause the option to be written.
void PlacesActions::_toggleShowAllEntries(bool showAll)
{
    DebugOutput::write("PlacesWidget::_toggleShowAllEntries.\n");
    OptionStore::get().set("PLACES_SHOW_ALL_ENTRIES", showAll);
    m_column->updateVisibility(showAll);
}

void PlacesActions::_updateIconSize(IconSize::Size size)
{
    DebugOutput::trace(1, "PlacesWidget::_updateIconSize - size: ", int(size));
    // Stored for updateConfiguration() to find later; the loop then resizes the icons of the
    // entries already in the column.
    OptionStore::get().set("PLACES_ICON_SIZE", size);
    for (PlacesWidgetItem* item : m_column->items())
        item->setIconExtent(size);
}

#pragma once

#include "files/BaseFileInfo.h"
#include "icons/IconSize.h"

#include <QObject>
#include <QPointer>

class BaseContextMenu;
class IconSizeMenu;
class PlacesColumn;
class PlacesWidgetItem;
class PlacesWidgetItemDialog;
class QAction;
class QKeyEvent;

/// The context menu of the places panel, and what its actions do. They act on the entry that was selected,
/// and at the position that was pointed to, when the menu last opened.
class PlacesActions : public QObject
{
    Q_OBJECT

public:
    /// Adds the actions to @p panel and takes over its context menu.
    PlacesActions(QWidget* panel, PlacesColumn* column);

    /// Brings the menu, and the hiding of entries, in line with the options.
    void updateConfiguration();

    /// Whether @p key is the shortcut of an action on an entry. While the panel has the focus, such keys are
    /// its own, whatever other shortcuts they have in its window.
    [[nodiscard]] bool isEntryKey(const QKeyEvent& key) const;

    /// Runs the action of @p key on the selected entry, if there is one that it may change.
    void triggerEntryKey(const QKeyEvent& key);

signals:
    /// The user asks for a new entry for a folder. @p label is empty if none was given.
    void addRequested(int position, const QString& label, const BaseFileInfo& fileInfo);

    /// The user asks for @p item to lead to another folder.
    void relocationRequested(PlacesWidgetItem* item, const BaseFileInfo& fileInfo);

private:
    void _installActions();
    void _updateContextMenu(const QPoint& position);
    void _addItemActions(BaseContextMenu& menu, const PlacesWidgetItem& item);

    /// Returns the context item, unless it has left the panel or has one of the flags @p excluded.
    [[nodiscard]] PlacesWidgetItem* _contextItem(int excluded = 0) const;

    [[nodiscard]] bool _run(PlacesWidgetItemDialog& dialog, const QString& title) const;
    void _addItem();
    void _insertSeparator();
    void _editItem();
    void _removeItem();
    void _toggleHideItem(bool hidden);
    void _toggleShowAllEntries(bool showAll);
    void _updateIconSize(IconSize::Size size);
    [[nodiscard]] QAction* _entryAction(const QKeyEvent& key) const;

    QWidget* m_panel;
    PlacesColumn* m_column;
    QPointer<PlacesWidgetItem> m_contextItem;
    int m_position = 0;

    QAction* m_addItemAction = nullptr;
    QAction* m_addSeparatorAction = nullptr;
    QAction* m_editItemAction = nullptr;
    QAction* m_removeItemAction = nullptr;
    QAction* m_hideItemAction = nullptr;
    QAction* m_showAllEntriesAction = nullptr;
    IconSizeMenu* m_iconSizeMenu;
};

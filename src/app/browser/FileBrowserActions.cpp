/*
 * Creates the browser's actions on the owner widget and keeps their wording and enabled state in
 * step with the selection. The constructor fixes icons, texts and shortcuts; update() then has to
 * run whenever the selection or the existence of its files changes, since nothing here listens for
 * that. It combines the type of each record with what DirectoryContents knows about the disk.
 * Actions that don't depend on the selection, such as those for directories and history, are left
 * alone by update().
 */
#include "app/browser/FileBrowserActions.h"

#include "app/browser/DirectoryContents.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "widgets/BaseContextMenu.h"

#include <functional>

namespace {

// An action without a tool tip of its own shows its text there, because QAction falls back to it.
// The tip of Edit thus follows the wording that nameAfter() sets.
QAction* addAction(QWidget& owner, const QString& iconName, const QString& text, const QString& toolTip = {})
{
    QAction* action = owner.addAction(IconEngine::get(iconName), text);
    action->setToolTip(toolTip);
    return action;
}

/// Makes @p action read "Edit 3 Files", say, or just "Edit" while it has nothing to work on.
void nameAfter(const FileInfo::List& files, QAction* action, const QString& plainText, const QString& pattern)
{
    action->setEnabled(!files.isEmpty());
    action->setText(files.isEmpty() ? plainText : pattern.arg(files.description(FileInfo::SAY_THIS)));
}

} // namespace

// The owner widget is the parent of the actions and deletes them, so the plain pointers must not
// outlive it. The members are initialised in the order of their declaration, which is also their
// order in the owner's list of actions.
FileBrowserActions::FileBrowserActions(QWidget& owner)
    : showHiddenFiles(owner.addAction(tr("Show Hidden Files"))),
      edit(addAction(owner, IconNames::edit, tr("Edit"))),
      deleteFiles(addAction(owner, IconNames::trash, tr("Delete"), tr("Remove selected files locally"))),
      previousDirectory(addAction(owner, IconNames::previousDirectory, tr("Back"),
                                  tr("Change path to previous directory (from history)"))),
      nextDirectory(addAction(owner, IconNames::nextDirectory, tr("Forward"),
                              tr("Change path to next directory (from history)"))),
      parentDirectory(addAction(owner, IconNames::parentDirectory, tr("Parent Directory"),
                                tr("Change path to parent directory"))),
      homeDirectory(addAction(owner, IconNames::home, tr("Home"), tr("Change path to user home"))),
      cvsCheckOut(addAction(owner, IconNames::remotelyAdded, tr("Checkout"))),
      cvsUpdate(addAction(owner, IconNames::remotelyModified, tr("Update"))),
      cvsAdd(addAction(owner, IconNames::locallyAdded, tr("Add"))),
      cvsRemove(addAction(owner, IconNames::locallyRemoved, tr("Remove"))),
      cvsCommit(addAction(owner, IconNames::locallyModified, tr("Commit"))),
      cvsUpdateDirectory(addAction(owner, IconNames::remotelyModified, tr("Update Directory"))),
      cvsCommitDirectory(addAction(owner, IconNames::locallyModified, tr("Commit Directory"))),
      fileProperties(addAction(owner, IconNames::information, tr("Properties...")))
{
    showHiddenFiles->setCheckable(true);
    deleteFiles->setShortcut(QKeySequence::Delete);
    fileProperties->setShortcut(Qt::ALT | Qt::Key_Return);

    // Qt's tool buttons show the icon text, menus the full text, so the shorter words appear only
    // on buttons.
    parentDirectory->setIconText(tr("Up"));
    cvsUpdateDirectory->setIconText(tr("Update"));
    cvsCommitDirectory->setIconText(tr("Commit"));
}

// Say a document on disk, a folder on disk and a document that is missing are selected. Then
// editableCount is 1, which is less than 3, and Edit names one file while Delete names all three.
void FileBrowserActions::update(const FileInfo::List& selection, const DirectoryContents& contents) const
{
    bool anyExists = false;
    bool anyDocument = false;
    qsizetype editableCount = 0;
    const auto isEditable = [&contents](const FileInfo& record) {
        return record.isDocument() && contents.exists(record.file());
    };
    for (const FileInfo& record : selection) {
        const bool exists = contents.exists(record.file());
        anyExists |= exists;
        anyDocument |= record.isDocument();
        editableCount += exists && record.isDocument();
    }

    // Mostly all of them are, and a copy of 10,000 records is not for free.
    FileInfo::List editable = selection;
    if (editableCount < selection.size())
        editable.removeIf(std::not_fn(isEditable));

    nameAfter(selection, deleteFiles, tr("Delete"), tr("Delete %1"));
    nameAfter(editable, edit, tr("Edit"), tr("Edit %1"));
    // Adding takes something on disk, whereas removing takes a document, which may be gone
    // already. Update and commit accept either, so only a selection of nothing but missing
    // non-documents, or an empty one, disables both.
    cvsAdd->setEnabled(anyExists);
    cvsRemove->setEnabled(anyDocument);
    cvsUpdate->setEnabled(anyExists || anyDocument);
    cvsCommit->setEnabled(anyExists || anyDocument);
    fileProperties->setEnabled(!selection.isEmpty());
}

void FileBrowserActions::addTo(BaseContextMenu& menu) const
{
    const QList<QAction*> groups[] = {
        {edit, deleteFiles},
        {cvsCheckOut, cvsUpdate, cvsUpdateDirectory},
        {cvsAdd, cvsRemove, cvsCommit, cvsCommitDirectory},
        {fileProperties},
    };
    for (const QList<QAction*>& group : groups) {
        // The separator comes before the group, the first one too, which sets the actions apart
        // from what the menu already holds.
        menu.addSeparator();
        for (QAction* action : group)
            menu.addAction(action);
    }
}

/*
 * Extends the file selection dialog with the choice between deleting and renaming, and with
 * warnings about files whose contents would be lost. The constructor first takes the endangered
 * files out of the selection, then adds a warning for each kind. The caller presets the choice
 * with setMode() and reads it with mode().
 */
#include "app/commands/CvsRemoveDialog.h"

#include "foundation/DebugOutput.h"
#include "views/RowSelection.h"
#include "views/TreeView.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>

namespace {

/// More would not fit on the screen.
constexpr qsizetype mostNamesShown = 10;

} // namespace

CvsRemoveDialog::CvsRemoveDialog(QWidget* parent, const FileInfo::List& files,
                                 const FileInfo::List& onlyCopies, const FileInfo::List& changed)
    : FileSelectionDialog(parent, files), m_modes(new QButtonGroup(this))
{
    DebugOutput::write("CvsRemoveDialog::CvsRemoveDialog.\n");

    auto* box = new QGroupBox(tr("Options"), this);
    auto* choices = new QVBoxLayout(box);
    const auto addMode = [&](Mode mode, const QString& text, const QString& toolTip) {
        auto* button = new QRadioButton(text, box);
        button->setToolTip(toolTip);
        // The mode serves as button id, which lets mode() and setMode() convert without a table.
        m_modes->addButton(button, mode);
        choices->addWidget(button);
    };
    addMode(DELETE_FILES, tr("Remove files from disk"),
            tr("Delete files from disk prior to removing them from the repository"));
    addMode(RENAME_FILES, tr("Rename files on disk"),
            tr("Rename files from disk prior to removing them from the repository"));
    choices->addStretch();

    // The empty label stands beside the one above the list.
    buttonLayout()->addWidget(new QLabel(this));
    buttonLayout()->addWidget(box, 1);

    _setCommand(tr("Remove"), tr("Remove selected files from the repository. \n"
                                 "Note that the files must be removed/renamed from disk first"));
    // One call for both groups: each call selects anew, so a second one would select the files
    // that the first had left out.
    _leaveOut(onlyCopies + changed);
    _warn(onlyCopies,
          tr("The repository holds no copy of '%1': removed from disk, it would be lost. It is left out "
             "unless you select it."),
          tr("The repository holds no copy of these %1 files: removed from disk, they would be lost. "
             "They are left out unless you select them."));
    _warn(changed,
          tr("The repository lacks the local changes of '%1': removed from disk, they would be lost. It is "
             "left out unless you select it."),
          tr("The repository lacks the local changes of these %1 files: removed from disk, they would be "
             "lost. They are left out unless you select them."));
    okButton()->setFocus();
    adjustSize();
}

// The constructor checks neither button. The id is -1 then, and the result is RENAME_FILES, the
// choice that keeps the contents on disk.
CvsRemoveDialog::Mode CvsRemoveDialog::mode() const
{
    return m_modes->checkedId() == DELETE_FILES ? DELETE_FILES : RENAME_FILES;
}

// The buttons exclude each other, so checking one unchecks the other.
void CvsRemoveDialog::setMode(Mode mode)
{
    m_modes->button(mode)->setChecked(true);
}

// With nothing to leave out, the selection stays as the base dialog made it.
void CvsRemoveDialog::_leaveOut(const FileInfo::List& files)
{
    if (files.isEmpty())
        return;

    QSet<QString> leftOut;
    for (const FileInfo& record : files)
        leftOut.insert(record.file());
    QModelIndexList kept;
    const FileInfo::List& rows = model().get();
    for (int row = 0; row < rows.size(); ++row) {
        if (!leftOut.contains(rows[row].file()))
            kept.append(model().index(row, 0));
    }
    // Replaces the whole selection. If every row is left out, nothing remains selected.
    list().selectionModel()->select(RowSelection::of(kept), QItemSelectionModel::ClearAndSelect);
}

// Adds nothing for an empty list. A single file is named within the sentence; for several the
// sentence gives their number and the names follow, one to a line.
void CvsRemoveDialog::_warn(const FileInfo::List& files, const QString& one, const QString& several)
{
    if (files.isEmpty())
        return;

    QStringList names;
    for (const FileInfo& record : files)
        names.append(record.file().localName());
    QString text;
    if (names.size() == 1) {
        text = one.arg(names.first());
    } else {
        // Sorted before the cut, so the names shown are the first in order.
        names.sort();
        // With 13 names, 3 are over: ten are listed, then "... and 3 more." With exactly 10 the
        // difference is 0 and all are listed.
        if (const qsizetype unnamed = names.size() - mostNamesShown; unnamed > 0)
            names = names.first(mostNamesShown) << tr("... and %1 more.").arg(unnamed);
        text = several.arg(files.size()) + u'\n' + names.join(u'\n');
    }
    auto* warning = new QLabel(text, this);
    // A label would otherwise guess the format, and a file name that looks like markup would not
    // appear literally.
    warning->setTextFormat(Qt::PlainText);
    warning->setWordWrap(true);
    mainLayout()->addWidget(warning);
}

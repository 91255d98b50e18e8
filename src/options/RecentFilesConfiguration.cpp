/*
 * Combines two kinds of settings. The option widgets are handled by the inherited list, while the
 * file records are edited in a model that holds a copy of them. Cleaning and removing change that
 * copy and mark it as edited; write() hands it to the file list, and reload() replaces it with the
 * file list's records. Changes of the mark go through _setEdited(), which also updates the buttons
 * and announces the change.
 */
#include "options/RecentFilesConfiguration.h"

#include "files/FileList.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "framework/QuestionDialog.h"
#include "icons/IconNames.h"
#include "options/OptionForm.h"
#include "options/lists/ActionButtons.h"
#include "views/TreeView.h"

#include <QLabel>

#include <algorithm>

RecentFilesConfiguration::RecentFilesConfiguration(QWidget* parent, FileList& files)
    : QWidget(parent), OptionWidgetList(this), Counter("RecentFilesConfiguration"), m_files(files)
{
    DebugOutput::write("RecentFilesConfiguration::RecentFilesConfiguration.\n");

    OptionForm form(*this, this);
    // The layout exists because the form above has just created it.
    layout()->setContentsMargins({});
    _fillOptions(form.addGroup(tr("Options")));
    _fillFiles(form.addGroup(tr("Files"), 1));
    // Must follow _fillFiles(), which creates the list and the actions used here.
    _updateButtons();
}

// This overload deals with the records; the inherited ones take options. The columns are fitted
// here and not in reload(), so the Reload button leaves their widths alone.
void RecentFilesConfiguration::read()
{
    DebugOutput::write("RecentFilesConfiguration::read.\n");
    reload();
    m_list->resizeColumns();
}

void RecentFilesConfiguration::write()
{
    DebugOutput::write("RecentFilesConfiguration::write.\n");

    // The copy lacks the records beyond the list's limit, so an untouched one must not replace them.
    if (m_edited) {
        // Once handed over, the copy no longer counts as edited, and a second write() does nothing
        // until the next edit.
        m_files.set(m_model.get());
        _setEdited(false);
    }
}

// Also serves the Reload button, which is enabled just while there are edits to drop.
void RecentFilesConfiguration::reload()
{
    DebugOutput::write("RecentFilesConfiguration::reload.\n");
    m_model.set(m_files.records());
    m_list->clearSelection();
    _setEdited(false);
}

void RecentFilesConfiguration::_fillOptions(OptionForm form)
{
    auto* size = form.spinBox("DB_SIZE", {0, 100},
                              tr("Number of previously opened files to appear in the Open Previous menu"));
    // A spin box shows this text in place of its minimum, so 0 reads as unlimited and 1 to 100 as
    // numbers.
    size->setSpecialValueText(tr(" Unlimited"));
    form.addPair(tr("Recent files history size"), size);
    form.add(form.checkBox(tr("Sort recent files by date"), "SORT_FILES_BY_DATE",
                           tr("Sort files by date rather than name in Open Previous menu.")));
}

void RecentFilesConfiguration::_fillFiles(OptionForm form)
{
    m_list = new TreeView(form.box());
    m_list->setModel(&m_model);
    // The option is looked up once, while the list is built, and sets the initial sort column.
    const bool byDate = OptionStore::get().get<bool>("SORT_FILES_BY_DATE");
    m_list->sortByColumn(byDate ? FileRecordModel::TimeColumn : FileRecordModel::FileColumn,
                         Qt::AscendingOrder);
    m_list->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_list->setOptionName("RECENT_FILES_CONFIGURATION_LIST");
    // Must come after setModel(), which gives the view a new selection model.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecentFilesConfiguration::_updateButtons);

    using Self = RecentFilesConfiguration;
    auto* buttons = new ActionButtons(m_list);
    m_cleanAction =
        buttons->add(IconNames::trash, tr("Clean"), tr("Remove invalid files"), this, &Self::_clean);
    m_removeAction =
        buttons->add(IconNames::remove, tr("Remove"), tr("Remove selected files"), this, &Self::_remove);
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_reloadAction =
        buttons->add(IconNames::reload, tr("Reload"), tr("Reload file list"), this, &Self::reload);

    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    form.add(row);
}

// Works on the copy alone and asks no question, since reload() can bring the records back until
// write() is called.
void RecentFilesConfiguration::_clean()
{
    DebugOutput::write("RecentFilesConfiguration::_clean.\n");

    FileRecord::List records = m_model.get();
    records.removeIf(FileRecord::InvalidFTor());
    m_model.set(records);
    _setEdited(true);
}

void RecentFilesConfiguration::_remove()
{
    DebugOutput::write("RecentFilesConfiguration::_remove.\n");

    // The selected rows are turned into records first. With none selected, the condition ends
    // before the question is built, so no dialog appears. Any answer but acceptance leaves the
    // copy as it was.
    const FileRecord::List selected = m_model.get(m_list->selectionModel()->selectedRows());
    if (selected.isEmpty() ||
        QuestionDialog(this, tr("Remove selected files from list ?")).centerOnParent().exec() !=
            QDialog::Accepted)
        return;

    m_model.remove(selected);
    m_list->clearSelection();
    _setEdited(true);
}

// The mark is set first because the Reload button's state depends on it, and so does
// hasOtherEdits() for whoever reacts to the announcement.
void RecentFilesConfiguration::_setEdited(bool edited)
{
    m_edited = edited;
    _updateButtons();
    _announce();
}

// Runs on each change of the selection and of the mark. Clean needs at least one invalid record in
// the copy, Remove a selection, and Reload an edit.
void RecentFilesConfiguration::_updateButtons()
{
    DebugOutput::write("RecentFilesConfiguration::_updateButtons.\n");
    m_cleanAction->setEnabled(std::ranges::any_of(m_model.get(), FileRecord::InvalidFTor()));
    m_removeAction->setEnabled(m_list->selectionModel()->hasSelection());
    m_reloadAction->setEnabled(m_edited);
}

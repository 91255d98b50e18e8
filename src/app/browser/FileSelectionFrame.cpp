/*
 * Keeps one directory on show and up to date. setFile() switches directory through
 * _changeDirectory() and ends in reload(), which hands the listing thread its settings and
 * requests a listing. _processFiles() passes the result to the directory contents and starts the
 * timer that leads to _requestStatus(). Changed rows come back through _changeRows(), which
 * updates the list and then retries the selection that setFile() left pending. path() is the
 * directory held by the contents, and listings and ended status queries are compared with it, so
 * that results for a directory already left have no effect.
 */
#include "app/browser/FileSelectionFrame.h"

#include "app/commands/Editors.h"
#include "app/commands/FileOperations.h"
#include "cvs/CvsInterface.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "foundation/Util.h"
#include "navigation/path/PathEditor.h"

#include <QAction>
#include <QDir>
#include <QVBoxLayout>

#include <utility>

namespace {

/// A burst of listings costs one request, and a directory that is only passed through costs none.
constexpr std::chrono::milliseconds statusDelay(500);

// On Unix this is "/" alone, on Windows one root for each drive. path() is taken because a root
// has an empty file name.
File::List drives()
{
    File::List roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << drive.path();
    return roots;
}

} // namespace

// A stored view mode other than Icons, say 7, falls back to Details.
FileSelectionFrame::FileSelectionFrame(QWidget* parent)
    : QWidget(parent),
      Counter("FileSelectionFrame"),
      m_list(new FileListWidget(this)),
      m_pathEditor(new PathEditor(this)),
      m_cvs(new CvsInterface(this)),
      m_actions(*this),
      m_viewMode(OptionStore::get().get<int>("VIEW_MODE") == Icons ? Icons : Details)
{
    DebugOutput::write("FileSelectionFrame::FileSelectionFrame.\n");

    setLayout(new QVBoxLayout);
    layout()->setContentsMargins({});
    layout()->addWidget(m_list);
    // Builds the first view. Until then view() would dereference a null pointer.
    m_list->setShowDetails(m_viewMode == Details);
    m_list->setFocus();

    m_pathEditor->setDragEnabled(true);
    m_pathEditor->setHomePath(Util::home());
    m_pathEditor->setRootPathList(drives());

    m_thread.setCommand(FileThread::LIST);
    // Starting a running timer begins its delay anew, so the status request waits for the last of
    // several listings, not the first.
    m_statusTimer.setSingleShot(true);
    m_statusTimer.setInterval(statusDelay);

    connect(&m_watcher, &FileSystemWatcher::directoryChangedDelayed, this, &FileSelectionFrame::reload);
    connect(&m_thread, &FileThread::filesAvailable, this, &FileSelectionFrame::_processFiles);
    connect(&m_statusTimer, &QTimer::timeout, this, &FileSelectionFrame::_requestStatus);
    // The directory is ignored here: the contents receive the records of any status that arrives.
    connect(m_cvs, &CvsInterface::statusAvailable, this,
            [this](const File&, const FileInfo::List& records) { m_contents.addStatuses(records); });
    connect(m_cvs, &CvsInterface::commandCompleted, this, &FileSelectionFrame::commandCompleted);
    // Only a status of the whole directory counts, hence the single argument equal to path(); one
    // for a few chosen files leaves the others unnamed. The flag stays set until
    // commandCompleted() consumes it or _requestStatus() clears it.
    connect(m_cvs, &CvsInterface::querySucceeded, this, [this](const CvsCommand& command) {
        m_statusComplete |= command.type() == CvsCommand::STATUS && command.argumentCount() == 1 &&
                            command.argument(0) == path();
    });
    connect(&m_contents, &DirectoryContents::rowsChanged, this, &FileSelectionFrame::_changeRows);
    _connectList();
    _connectActions();

    _updateActions();
    _updateNavigationActions();
    Singleton::followConfiguration(this, &FileSelectionFrame::_updateConfiguration);
}

// Asking for the mode already shown returns at once, so the view is not rebuilt and the option is
// not written.
void FileSelectionFrame::setViewMode(ViewMode mode)
{
    DebugOutput::write("FileSelectionFrame::setViewMode.\n");
    if (mode == m_viewMode)
        return;

    m_viewMode = mode;
    OptionStore::get().set("VIEW_MODE", mode);
    m_list->setShowDetails(mode == Details);
}

// For "/work/a/../b/x.txt", a file, the cleaned path is "/work/b/x.txt": "/work/b" is opened and
// x.txt awaits selection. For a directory nothing awaits selection. A name that is no directory is
// taken for a file, so its parent is shown.
void FileSelectionFrame::setFile(const File& name)
{
    DebugOutput::trace(1, "FileSelectionFrame::setFile - file: ", name);

    const File file = QDir::cleanPath(name.expand());
    const bool isDirectory = file.isDirectory();
    const File directory = isDirectory ? file : file.path();
    // When the directory stays the same, its rows are kept and only listed again.
    if (directory != path())
        _changeDirectory(directory);

    // Must follow _changeDirectory(), since a choice reported while the list is emptied would make
    // _itemSelected() clear the name, and must precede reload(), whose rows are searched for it.
    m_fileToSelect = isDirectory ? File() : file;
    m_pathEditor->setPath(directory, m_fileToSelect.localName());
    // Reads the history of the path editor, so it has to come after setPath().
    _updateNavigationActions();
    reload();
}

// Before the first setFile() the path is empty and there is nothing to list. The result arrives
// later in _processFiles().
void FileSelectionFrame::reload()
{
    DebugOutput::write("FileSelectionFrame::reload.\n");
    if (path().isEmpty())
        return;

    // A directory that has been deleted and made again is no longer watched.
    if (m_watcher.directories().isEmpty() && path().exists())
        m_watcher.addPath(path());

    m_thread.setFile(path());
    // The action is read at the time of the request, so a change of it shows only after another
    // reload().
    m_thread.setFlags(m_actions.showHiddenFiles->isChecked() ? File::ShowHidden : File::None);
    const FileInfoModel& model = m_list->model();
    m_thread.setOrder(FileInfoColumns::SortFTor(model.sortColumn(), model.sortOrder()));
    m_thread.request();
}

// The command types are bit flags, so one mask tests for several. Removals and checkouts can
// change which files exist, which takes a new listing. For a fake update the directory is compared
// before the flag is exchanged, so the end of one for another directory leaves the flag as it was.
void FileSelectionFrame::commandCompleted(const CvsCommand& command)
{
    DebugOutput::write("FileSelectionFrame::commandCompleted.\n");

    if (command.type() & (CvsCommand::REMOVE | CvsCommand::CHECKOUT | CvsCommand::REVISION_CHECKOUT)) {
        reload();
    } else if (command.type() == CvsCommand::FAKE_UPDATE && command.argument(0) == path() &&
               std::exchange(m_statusComplete, false)) {
        // Where the status failed, what is known of the files it did not name is still the best there is.
        // The entries of a large directory take a while to read, and after a whole status there is seldom
        // a file that needs them.
        bool entriesRead = false;
        // The predicate refers to a local variable, so it may be used only while this call lasts.
        m_contents.dropUnconfirmed([this, &entriesRead](const File& file) {
            // The exchange returns false the first time only: asked about three files, the
            // predicate reads the entries once and looks up three files; never asked, it reads
            // nothing.
            if (!std::exchange(entriesRead, true))
                m_cvs->updateEntries(path());
            return m_cvs->isCvsFile(file);
        });
    }
}

// setChecked() emits toggled() only if the value differs. In that case _toggleShowHiddenFiles()
// runs and lists the directory again.
void FileSelectionFrame::_updateConfiguration()
{
    DebugOutput::write("FileSelectionFrame::_updateConfiguration.\n");
    m_actions.showHiddenFiles->setChecked(OptionStore::get().get<bool>("SHOW_HIDDEN_FILES"));
    m_list->setShowNavigator(OptionStore::get().get<bool>("SHOW_NAVIGATOR"));
}

void FileSelectionFrame::_toggleShowHiddenFiles(bool show)
{
    DebugOutput::write("FileSelectionFrame::_toggleShowHiddenFiles.\n");
    OptionStore::get().set("SHOW_HIDDEN_FILES", show);
    reload();
}

void FileSelectionFrame::_processFiles(const File& directory, const QList<BaseFileInfo>& entries)
{
    DebugOutput::write("FileSelectionFrame::_processFiles.\n");
    // The user may have moved on while the thread was working. Such a listing would fill the new
    // directory with files of the old one.
    if (directory != path())
        return;

    const bool isWorkingCopy = CvsInterface::isCvsPath(directory);
    if (isWorkingCopy)
        m_statusTimer.start();
    else
        emit messageAvailable(tr("'%1': not a CVS path\n").arg(directory));

    m_contents.setListing(entries, isWorkingCopy);
    // Tried here as well as in _changeRows(), since the wanted file may already have had its row
    // before this listing.
    _selectFile();
}

// Older requests are aborted before the flag is cleared and new ones are queued. The status goes
// first: commandCompleted() acts when the fake update ends, and by then a successful status must
// have set the flag.
void FileSelectionFrame::_requestStatus()
{
    DebugOutput::write("FileSelectionFrame::_requestStatus.\n");
    m_cvs->updateRepositoryPath(path());
    m_cvs->abort(CvsCommand::STATUS | CvsCommand::FAKE_UPDATE);
    m_statusComplete = false;
    m_cvs->logStatus(path());
    m_cvs->fakeUpdate(path());
}

// The list takes the rows first, since select() can only find a file that has one.
void FileSelectionFrame::_changeRows(const FileInfo::List& removed, const FileInfo::List& changed)
{
    m_list->changeRows(removed, changed);
    _selectFile();
}

void FileSelectionFrame::_itemSelected(const FileInfo& record)
{
    DebugOutput::write("FileSelectionFrame::_itemSelected.\n");
    // The user's own choice ends a pending selection, which would otherwise move them away once
    // its row appeared.
    m_fileToSelect.clear();

    // "Reload" goes to what the location bar shows, so that must never be a file selected earlier.
    m_pathEditor->setPath(path(), record.isDocument() ? record.file().localName() : File());
    // The row to the parent, or no row at all, stands for the directory on show.
    emit fileSelected(record.file().isEmpty() || record.isNavigator() ? path() : record.file());
}

void FileSelectionFrame::_itemActivated(const FileInfo& record)
{
    DebugOutput::write("FileSelectionFrame::_itemActivated.\n");
    // Going through the action gives the same steps as the button: the path editor moves to the
    // parent, then setFile() follows it.
    if (record.isNavigator())
        m_actions.parentDirectory->trigger();
    else if (record.isFolder() && record.file().isDirectory())
        setFile(record.file());
    else if (record.isFolder())
        reload(); // Gone since it was listed: shown, it would pass for a file of this directory.
    else if (record.isDocument())
        Editors::edit(this, record.file());
}

void FileSelectionFrame::_updateActions()
{
    m_actions.update(selectedFiles(), m_contents);
}

void FileSelectionFrame::_updateNavigationActions()
{
    m_actions.previousDirectory->setEnabled(m_pathEditor->hasPrevious());
    m_actions.nextDirectory->setEnabled(m_pathEditor->hasNext());
    m_actions.parentDirectory->setEnabled(m_pathEditor->hasParent());
}

// Of several selected files the first is described. With none, value(0) yields a default record
// and the signal is still emitted.
void FileSelectionFrame::_fileProperties()
{
    DebugOutput::write("FileSelectionFrame::_fileProperties.\n");
    const FileInfo record = selectedFiles().value(0);
    emit requestFileInformation(record, m_list->icon(record));
}

void FileSelectionFrame::_connectList()
{
    connect(m_list, &FileListWidget::chosen, this, &FileSelectionFrame::_itemSelected);
    connect(m_list, &FileListWidget::activated, this, &FileSelectionFrame::_itemActivated);
    connect(m_list, &FileListWidget::contextMenuAboutToShow, this,
            [this](BaseContextMenu& menu) { m_actions.addTo(menu); });
    // Slots run in the order of connection, so the actions are up to date before others hear of
    // the new selection.
    connect(m_list, &FileListWidget::selectionChanged, this, &FileSelectionFrame::_updateActions);
    connect(m_list, &FileListWidget::selectionChanged, this, &FileSelectionFrame::selectionChanged);
}

void FileSelectionFrame::_connectActions()
{
    connect(m_actions.showHiddenFiles, &QAction::toggled, this, &FileSelectionFrame::_toggleShowHiddenFiles);
    connect(m_actions.fileProperties, &QAction::triggered, this, &FileSelectionFrame::_fileProperties);
    connect(m_actions.homeDirectory, &QAction::triggered, this, [this] { setFile(Util::home()); });

    _connectMove(m_actions.previousDirectory, &PathEditor::selectPrevious);
    _connectMove(m_actions.nextDirectory, &PathEditor::selectNext);
    _connectMove(m_actions.parentDirectory, &PathEditor::selectParent);

    _connectOperation(m_actions.edit, &FileOperations::edit);
    _connectOperation(m_actions.deleteFiles, &FileOperations::deleteFromDisk);
    _connectOperation(m_actions.cvsCheckOut, &FileOperations::checkOut);
    _connectOperation(m_actions.cvsUpdate, &FileOperations::update);
    _connectOperation(m_actions.cvsUpdateDirectory, &FileOperations::updateDirectory);
    _connectOperation(m_actions.cvsAdd, &FileOperations::add);
    _connectOperation(m_actions.cvsRemove, &FileOperations::remove);
    _connectOperation(m_actions.cvsCommit, &FileOperations::commit);
    _connectOperation(m_actions.cvsCommitDirectory, &FileOperations::commitDirectory);
    // Connected after the operation itself, so the listing is requested once the deletion has
    // returned.
    connect(m_actions.deleteFiles, &QAction::triggered, this, &FileSelectionFrame::reload);
}

// The FileOperations object is built when the action is triggered, so it gets the directory and
// selection of that moment. It is a temporary and is gone as soon as the operation returns.
void FileSelectionFrame::_connectOperation(QAction* action, void (FileOperations::*operation)())
{
    connect(action, &QAction::triggered, this, [this, action, operation] {
        DebugOutput::trace(1, "FileSelectionFrame - action: ", action->text());
        std::invoke(operation, FileOperations(this, *m_cvs, path(), selectedFiles()));
    });
}

// The path editor moves first, and setFile() then opens whatever path it arrived at.
void FileSelectionFrame::_connectMove(QAction* action, void (PathEditor::*move)())
{
    connect(action, &QAction::triggered, this, [this, move] {
        std::invoke(move, m_pathEditor);
        setFile(m_pathEditor->path());
    });
}

void FileSelectionFrame::_changeDirectory(const File& directory)
{
    // A timer still running would ask for the status of path(), by then the new directory, before
    // that has been listed.
    m_statusTimer.stop();
    // reload() adds a directory only when none is watched, so the old one has to go for the new
    // one to be watched.
    if (const QStringList watched = m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);

    // From here on path() is the new directory, and _processFiles() drops a late listing of the
    // old one.
    m_contents.setDirectory(directory);
    m_list->clear();
    emit fileSelected(directory);
}

void FileSelectionFrame::_selectFile()
{
    // A copy is passed because select() takes a reference and _itemSelected(), if reached during
    // the call, clears the member. Without a row the name stays pending for the next change of
    // rows.
    if (!m_fileToSelect.isEmpty() && m_list->select(File(m_fileToSelect)))
        m_fileToSelect.clear();
}

/*
 * Shows the history of the file given to setFile, at once from the cache and after a pause from
 * cvs. setFile puts the remembered list on screen and starts a timer; _reload then asks for the
 * log, and the answer reaches _storeRevisions, which fills the cache and, if the file is still the
 * current one, the list. Opening a revision takes two steps as well: _checkOutCurrent notes the
 * purpose under the id of the command, and _openScratchFile looks it up when the file has arrived.
 * commandCompleted drops that note, and reloads after commands that may have added a revision.
 */
#include "app/revisions/RevisionFrame.h"

#include "app/commands/Editors.h"
#include "app/revisions/RevisionDelegate.h"
#include "cvs/CvsInterface.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "views/AnimatedTreeView.h"
#include "widgets/ContextMenu.h"

#include <QDir>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// A file that the user only passes on the way to another costs no command.
constexpr std::chrono::milliseconds reloadDelay(500);
// Each change of width starts the wait anew, so dragging a window's edge lays the rows out once it
// rests, not at every step.
constexpr std::chrono::milliseconds resizeDelay(200);

constexpr auto visibilityOption = "REVISION_FRAME_VISIBILITY";

/// Whether @p command may have brought @p file a revision that its list lacks: a commit makes one, and
/// an update or checkout may bring one that was made since the list was read. Without files, a command
/// takes the whole tree below its directory.
bool mayBringRevision(const CvsCommand& command, const File& file)
{
    if (!(command.type() & (CvsCommand::COMMIT | CvsCommand::UPDATE | CvsCommand::CHECKOUT)))
        return false;

    const auto covers = [&file](const QString& name) {
        const QString cleaned = QDir::cleanPath(name);
        // The slash keeps a directory from covering its neighbours: "/src/lib" covers
        // "/src/lib/a.c", but not "/src/library/a.c". cleanPath() has removed a slash at the end,
        // which would otherwise be doubled here.
        return file == cleaned || file.startsWith(cleaned + u'/');
    };
    const QStringList files = command.files();
    if (command.type() == CvsCommand::CHECKOUT) {
        // A checkout is judged by the directory it writes to: the local name, or argument 2 if
        // there is none, below the directory in argument 0.
        const QString& localName = command.argument(3);
        return covers(
            File(localName.isEmpty() ? command.argument(2) : localName).addPath(command.argument(0)));
    }
    return files.isEmpty() ? covers(command.argument(0)) : std::ranges::any_of(files, covers);
}

} // namespace

RevisionFrame::RevisionFrame(QWidget* parent)
    : QWidget(parent),
      Counter("RevisionFrame"),
      m_list(new AnimatedTreeView(this)),
      m_cvs(new CvsInterface(this))
{
    DebugOutput::write("RevisionFrame::RevisionFrame.\n");
    // The actions come first, as the context menu of the list takes them.
    _installActions();
    _installList();

    // Starting a running timer begins its wait again. Files chosen at 0, 200 and 400 ms thus lead
    // to a single reload at 900 ms, for the last of them.
    m_reloadTimer.setSingleShot(true);
    m_resizeTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this, &RevisionFrame::_reload);
    connect(&m_resizeTimer, &QTimer::timeout, this, &RevisionFrame::_fitRows);

    connect(m_cvs, &CvsInterface::revisionsAvailable, this, &RevisionFrame::_storeRevisions);
    connect(m_cvs, &CvsInterface::revisionAvailable, this, &RevisionFrame::_openScratchFile);
    connect(m_cvs, &CvsInterface::commandCompleted, this, &RevisionFrame::commandCompleted);
    _updateActions();

    // The action is already checked and connected, so only a stored "false" changes it, and the
    // signal then hides the frame through _toggleVisibility.
    if (const Options& options = OptionStore::get(); options.contains(visibilityOption))
        m_visibilityAction->setChecked(options.get<bool>(visibilityOption));
}

bool RevisionFrame::eventFilter(QObject* object, QEvent* event)
{
    // The viewport is watched, not the frame: a scroll bar that appears narrows the rows too.
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // The height of the view has no influence on how comments wrap. The event is only observed
        // here and goes on to the viewport.
        if (resize->size().width() != resize->oldSize().width())
            m_resizeTimer.start(resizeDelay);
    }
    return QWidget::eventFilter(object, event);
}

void RevisionFrame::setFile(const File& file)
{
    DebugOutput::trace(1, "RevisionFrame::setFile - file: ", file);
    if (file == m_file)
        return;

    // The entries are read here only when the directory changes, as isCvsFile below depends on
    // them. Within one directory the earlier ones serve until _reload.
    if (!file.isEmpty() && (m_file.isEmpty() || file.path() != m_file.path()))
        m_cvs->updateEntries(file.path());
    m_file = file;

    m_list->initializeAnimation();
    m_list->selectionModel()->clear();
    m_model.clear();
    // A file that is not among the entries gets an empty list, even if the cache still has
    // revisions for it.
    _showRevisions(m_cvs->isCvsFile(file) ? m_cache.value(file) : Revision::List());
    m_list->startAnimation();
    _updateActions();

    // Also for a file that is not among the entries: an update may have brought it since they were read.
    m_reloadTimer.start(reloadDelay);
}

void RevisionFrame::commandCompleted(const CvsCommand& command)
{
    DebugOutput::write("RevisionFrame::commandCompleted.\n");
    // Until now the note was needed by _openScratchFile. Removing an id that is not in the hash
    // does nothing, so commands without a note may come here too.
    m_checkOuts.remove(command.id());
    if (!m_file.isEmpty() && mayBringRevision(command, m_file))
        _reload();
}

void RevisionFrame::_reload()
{
    DebugOutput::write("RevisionFrame::_reload.\n");
    // The timer also runs for an empty name, which ends here. The entries are read again before
    // the file is looked up, so one that has been added in the meantime is found.
    if (m_file.isEmpty() || !m_cvs->updateEntries(m_file.path()) || !m_cvs->isCvsFile(m_file))
        return;

    // A check-out that is under way was asked for by the user, and goes on.
    m_cvs->abort(CvsCommand::LOG);
    // Returns before the log is there; the result arrives as revisionsAvailable.
    m_cvs->logRevisions(m_file);
}

void RevisionFrame::_updateActions()
{
    const bool exists = m_file.exists();
    const bool hasSelection = m_list->selectionModel()->hasSelection();
    // Editing the local file needs no revision, and editing a revision needs no local file; only
    // the comparison needs both.
    m_editLocalAction->setEnabled(exists);
    m_editRevisionAction->setEnabled(hasSelection);
    m_diffAction->setEnabled(exists && hasSelection);
}

void RevisionFrame::_toggleVisibility(bool visible)
{
    DebugOutput::write("RevisionFrame::_toggleVisibility.\n");
    setVisible(visible);
    OptionStore::get().set(visibilityOption, visible);
}

void RevisionFrame::_storeRevisions(const File& file, const Revision::List& revisions)
{
    DebugOutput::write("RevisionFrame::_storeRevisions.\n");
    // An answer for a file that the user has left is remembered all the same, and shown when the
    // file is chosen again. Only the list on screen must not be replaced by it.
    m_cache.insert(file, revisions);
    if (file == m_file)
        _showRevisions(revisions);
}

void RevisionFrame::_openScratchFile(const File& file, const File& scratchFile, CvsCommand::Id request)
{
    // A request that is not in the hash yields the first enumerator, Edit, so it opens the editor.
    if (m_checkOuts.value(request) == Purpose::Diff) {
        DebugOutput::trace(1, "RevisionFrame::_diff - file: ", scratchFile);
        Editors::compare(this, file, scratchFile);
    } else {
        DebugOutput::trace(1, "RevisionFrame::_editRevision - file: ", scratchFile);
        Editors::edit(this, scratchFile);
    }
}

void RevisionFrame::_fitRows()
{
    const QScrollBar* bar = m_list->verticalScrollBar();
    // Has to be read before the layout, since new row heights change the maximum of the bar.
    const bool wasAtEnd = bar->value() == bar->maximum();
    m_list->doItemsLayout();

    // A selected row is kept in view before all else. Without one, a list that stood at its end
    // stays there, although its rows may have grown.
    if (const QModelIndexList selected = m_list->selectionModel()->selectedRows(); !selected.isEmpty())
        m_list->scrollTo(selected.first());
    else if (wasAtEnd)
        m_list->scrollToBottom();
}

void RevisionFrame::_installActions()
{
    m_visibilityAction = addAction(tr("Show Revision List"));
    m_visibilityAction->setCheckable(true);
    m_visibilityAction->setChecked(true);
    connect(m_visibilityAction, &QAction::toggled, this, &RevisionFrame::_toggleVisibility);

    const QIcon editIcon = IconEngine::get(IconNames::edit);
    m_editLocalAction =
        addAction(editIcon, tr("Edit Local File"), this, [this] { Editors::edit(this, m_file); });
    m_editRevisionAction =
        addAction(editIcon, tr("Edit Revision"), this, [this] { _checkOutCurrent(Purpose::Edit); });
    m_diffAction =
        addAction(tr("Diff Local and Revision"), this, [this] { _checkOutCurrent(Purpose::Diff); });
}

void RevisionFrame::_installList()
{
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins({});
    layout()->addWidget(m_list);

    m_list->setModel(&m_model);
    m_list->setSortingEnabled(false);
    // The view does not delete a delegate that is replaced, so the default one would stay as long
    // as the list.
    m_list->itemDelegate()->deleteLater();
    m_list->setItemDelegate(new RevisionDelegate(m_list));
    m_list->forceAlternatingRowColors();
    m_list->toggleShowHeader(false);
    // Stays disabled until _showRevisions has rows to show.
    m_list->setEnabled(false);
    m_list->viewport()->installEventFilter(this);

    (new ContextMenu(m_list))->addActions({m_editLocalAction, m_editRevisionAction, m_diffAction});

    // Must follow setModel(), which gives the view a new selection model; connections to the
    // earlier one would report nothing.
    const QItemSelectionModel* selection = m_list->selectionModel();
    connect(m_list, &QAbstractItemView::activated, this, [this] { _checkOutCurrent(Purpose::Edit); });
    connect(selection, &QItemSelectionModel::selectionChanged, this, &RevisionFrame::_updateActions);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &RevisionFrame::selectionChanged);
    connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        // Clearing the selection in setFile makes the current index invalid, and there is no
        // revision to report then.
        if (index.isValid())
            emit currentRevisionChanged(m_model.get(index));
    });
}

void RevisionFrame::_showRevisions(const QList<Revision>& revisions)
{
    m_model.update(revisions);
    m_list->setEnabled(!revisions.isEmpty());

    // If no row is current, as after a change of file, the view goes to the last row.
    const QModelIndex current = m_list->currentIndex();
    m_list->scrollTo(current.isValid() ? current : m_model.index(m_model.rowCount() - 1, 0));
}

void RevisionFrame::_checkOutCurrent(Purpose purpose)
{
    const QModelIndex current = m_list->currentIndex();
    // The actions are enabled by the selection, but the revision is taken from the current index,
    // which may be missing on its own.
    if (!current.isValid()) {
        const QString message = purpose == Purpose::Edit ? tr("No revision selected. <Edit> canceled.")
                                                         : tr("No revision selected. <Diff> canceled.");
        InformationDialog(this, message).centerOnParent().exec();
        return;
    }

    // The check-out goes on after this returns, and several may be under way, so each purpose is
    // kept under the id of its own command.
    m_checkOuts.insert(m_cvs->checkOutRevision(m_file, m_model.get(current).name()), purpose);
}

#include "app/MainWindow.h"

#include "app/Application.h"
#include "app/Menu.h"
#include "app/ViewModeMenu.h"
#include "app/browser/FileIconProvider.h"
#include "app/browser/FileInfoCacheDialog.h"
#include "app/browser/FileInformationDialog.h"
#include "app/browser/FileSelectionFrame.h"
#include "app/commands/CvsCommandDialog.h"
#include "app/commands/CvsReporter.h"
#include "app/commands/LogDialog.h"
#include "app/commands/ModalNotice.h"
#include "app/revisions/RevisionCacheDialog.h"
#include "app/revisions/RevisionFrame.h"
#include "cvs/CvsInterface.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFileTroubles.h"
#include "foundation/Singleton.h"
#include "framework/BaseStatusBar.h"
#include "framework/CustomToolBar.h"
#include "framework/DockWidget.h"
#include "framework/InformationDialog.h"
#include "framework/QuestionDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "navigation/RecentFilesMenu.h"
#include "navigation/ScratchFileMonitor.h"
#include "navigation/path/PathEditor.h"
#include "navigation/places/PlacesWidget.h"
#include "text/LogWidget.h"
#include "widgets/BusyWidget.h"
#include "widgets/ElidedLabel.h"
#include "widgets/FileDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QShowEvent>
#include <QSplitter>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <limits>

namespace {

// How the frames share the width at first; the splitter scales these to what there is.
constexpr int browserShare = 600;
constexpr int revisionsShare = 400;

// A word on settings that cannot be kept takes twice the room of the command reports beside it, as it matters
// more.
constexpr int troubleStretch = 2;

// What an entry of each cache takes in the resource file, on average.
constexpr int bytesPerFileRecord = 182;
constexpr int bytesPerRevision = 153;

/// Turns a size in MiB into a number of entries; -1 while the limit is switched off.
int cacheLimit(const QString& switchOption, const QString& sizeOption, int bytesPerEntry)
{
    const Options& options = OptionStore::get();
    if (!options.get<bool>(switchOption))
        return -1;

    constexpr qint64 mebibyte = 1 << 20;
    const qint64 entries = options.get<int>(sizeOption) * mebibyte / bytesPerEntry;
    return static_cast<int>(std::clamp<qint64>(entries, -1, std::numeric_limits<int>::max()));
}

QString openRefusal()
{
    return MainWindow::tr("Path '%1' is invalid. <Open> canceled.");
}

/// Returns @p refusal, where %1 is the name, for @p file, which is not there. The name is what is missing:
/// the file's directory when that is gone too.
QString refusalOf(const File& file, const QString& refusal)
{
    const File directory = file.path();
    return refusal.arg(directory.exists() ? file : directory);
}

template <typename Dialog, typename Contents>
void showCache(QWidget* parent, const QString& title, const Contents& cache)
{
    Dialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setCache(cache);
    dialog.centerOnParent().exec();
}

} // namespace

MainWindow::MainWindow(Application& application)
    : Counter("MainWindow"),
      m_application(application),
      m_iconProvider(new FileIconProvider(this)),
      m_commandDialog(std::make_unique<CvsCommandDialog>()),
      m_logDialog(std::make_unique<LogDialog>())
{
    DebugOutput::write("MainWindow::MainWindow.\n");
    setOptionName("MAIN_WINDOW");

    _installActions();
    _installFrames();
    _installPlaces();

    m_menu = new Menu(*this, application);
    setMenuBar(m_menu);

    m_statusBar = new BaseStatusBar(this);
    setStatusBar(m_statusBar);
    m_statusBar->addLabel(1);
    // What keeps the settings from being kept has a label of its own, which no command's report replaces.
    // It shares the bar with the reports; one that does not fit loses the start of its file's name, so that
    // what went wrong and what follows stay in sight, and has its whole text in its tool tip.
    auto* trouble = new ElidedLabel(m_statusBar);
    trouble->setSizePolicy(QSizePolicy::Ignored, trouble->sizePolicy().verticalPolicy());
    m_statusBar->addPermanentWidget(trouble, troubleStretch);
    const auto tell = [trouble](const QString& message) {
        trouble->setText(message);
        trouble->setVisible(!message.isEmpty());
    };
    const QStringList& told = ResourceFileTroubles::get().told();
    tell(told.isEmpty() ? QString() : told.last());
    connect(&ResourceFileTroubles::get(), &ResourceFileTroubles::troubleFound, trouble, tell);
    m_statusBar->addClock();

    _installToolBar();
    _connectFrames();

    Singleton::followSaving(this, &MainWindow::_saveConfiguration);
    Singleton::followConfiguration(this, &MainWindow::_updateConfiguration);

    m_cache.read(OptionStore::get().text("CACHE_FILE"));
    m_browser->setFileInfoCache(m_cache.fileInfoCache());
    m_revisions->setRevisionCache(m_cache.revisionCache());
}

MainWindow::~MainWindow() = default;

bool MainWindow::open(const FileRecord& record)
{
    DebugOutput::write("MainWindow::open.\n");

    File file = record.file();
    if (file.isEmpty())
        file = FileDialog(this).selectFile(m_browser->path()).getFile();
    if (file.isEmpty() || !_isThere(file.expand(), openRefusal()))
        return false;

    m_browser->setFile(file);
    _setFile(file);
    return true;
}

void MainWindow::offer(const File& file)
{
    DebugOutput::trace(1, "MainWindow::offer - file: ", file);

    // Neither dialog runs an event loop of its own, which would nest in the handling of the request.
    if (const File expanded = file.expand(); !expanded.exists()) {
        ModalNotice::show(new InformationDialog(this, refusalOf(expanded, openRefusal())));
        return;
    }
    auto* question = new QuestionDialog(this, tr("Accept request for file '%1' ?").arg(file));
    connect(question, &QDialog::accepted, this, [this, file] { open(FileRecord(file)); });
    ModalNotice::show(question);
}

void MainWindow::clearCache()
{
    DebugOutput::write("MainWindow::clearCache.\n");
    m_cache.clear();
    m_browser->clearCache();
    m_revisions->clearCache();
}

void MainWindow::busy()
{
    m_busyWidget->start();
}

void MainWindow::idle()
{
    m_busyWidget->stop();
}

void MainWindow::showQuitting(const CvsCommand& write)
{
    DebugOutput::write("MainWindow::showQuitting.\n");
    setWindowTitle(tr("Waiting for %1 - Quorlend").arg(write.name()));
    m_statusBar->label().setText(tr("Waiting for '%1' to end, then quitting").arg(write.name()));
    m_statusBar->label().setToolTip({});

    // The menus stay, for "Exit" to offer quitting at once.
    centralWidget()->setEnabled(false);
    m_placesDock->setEnabled(false);
    for (QToolBar* toolBar : findChildren<QToolBar*>())
        toolBar->setEnabled(false);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    DebugOutput::write("MainWindow::closeEvent.\n");

    // The window stays until the event loop ends: quitting may have to wait for cvs, or the user may be
    // asked. Quitting saves the configuration.
    event->ignore();
    m_application.requestQuit(BaseCoreApplication::QuitRequest::FromUser);
}

void MainWindow::_saveConfiguration()
{
    DebugOutput::write("MainWindow::_saveConfiguration.\n");

    FileInfoCache statuses = m_browser->fileInfoCache();
    statuses.setMaxSize(cacheLimit("LIMIT_FILEINFO_CACHE", "FILEINFO_CACHE_SIZE", bytesPerFileRecord));
    m_cache.setFileInfoCache(statuses);

    RevisionCache revisions = m_revisions->revisionCache();
    revisions.setMaxSize(cacheLimit("LIMIT_REVISION_CACHE", "REVISION_CACHE_SIZE", bytesPerRevision));
    m_cache.setRevisionCache(revisions);

    m_cache.write();
}

void MainWindow::_reload()
{
    // The bar may show a file that has gone since it was chosen, as a removal leaves it; its directory is
    // what is listed again.
    const File location = m_browser->pathEditor().path();
    const bool isGoneFile = !location.exists() && location.path() == m_browser->path();
    _go(isGoneFile ? m_browser->path() : location);
}

void MainWindow::_go(const File& location)
{
    // A name typed in the location bar is read as the user sees it: below the directory shown.
    const File file = location.addPath(m_browser->path()).expand();
    if (!_isThere(file, tr("Path '%1' is invalid. <Reload> canceled.")))
        return;

    DebugOutput::trace(1, "MainWindow::_reload - file: ", file.path());
    m_browser->setFile(file);
}

bool MainWindow::_isThere(const File& file, const QString& refusal)
{
    if (file.exists())
        return true;

    // The browser would show the directory that holds a missing file as if the file were in it, and a missing
    // directory as an empty one.
    InformationDialog(this, refusalOf(file, refusal)).centerOnParent().exec();
    return false;
}

void MainWindow::_setFile(const File& name)
{
    DebugOutput::trace(1, "MainWindow::_setFile - file: ", name);

    const File file = QDir::cleanPath(name.expand());
    m_revisions->setFile(file.isDirectory() ? File() : file);

    // A folder that is only selected in the list is not where the user is.
    const File directory = m_browser->path();
    const QString title = directory.localName();
    setWindowTitle(title.isEmpty() ? m_application.applicationName() : tr("%1 - Quorlend").arg(title));
    m_menu->recentFilesMenu().setCurrentFile(directory);

    // A failure belongs to its directory: elsewhere it would pass for one of what is shown.
    if (m_queryFailures.latest(directory) != m_shownFailure)
        _showStandingFailure();
}

void MainWindow::_placeSelected(const BaseFileInfo& place)
{
    DebugOutput::trace(1, "MainWindow::_placeSelected - file: ", place);
    if (place.isFolder() && !place.file().isEmpty())
        open(FileRecord(place.file()));
}

void MainWindow::_updateStatusBar(const CvsCommand& command)
{
    // A failure is news until it is mended, while a command that runs shows in the busy indicator too.
    if (!m_queryFailures.latest(m_browser->path()).isEmpty())
        return;
    m_shownFailure.clear();

    const QString subject = command.argumentCount() > 0 ? ' ' + command.argument(0) : QString();
    m_statusBar->label().setText(command.name() + subject);
    m_statusBar->label().setToolTip({});
}

void MainWindow::_showStandingFailure()
{
    const QString message = m_queryFailures.latest(m_browser->path());
    m_shownFailure = message;
    m_statusBar->label().setText(message.simplified());
    m_statusBar->label().setToolTip(message.isEmpty() ? QString() : Qt::convertFromPlainText(message));
}

void MainWindow::_showFileInfoCache()
{
    DebugOutput::write("MainWindow::_showFileInfoCache.\n");
    showCache<FileInfoCacheDialog>(this, tr("File Information - Quorlend"), m_cache.fileInfoCache());
}

void MainWindow::_showRevisionCache()
{
    DebugOutput::write("MainWindow::_showRevisionCache.\n");
    showCache<RevisionCacheDialog>(this, tr("Revisions - Quorlend"), m_cache.revisionCache());
}

void MainWindow::_fileInformation(const FileInfo& fileInfo, const QIcon& icon)
{
    DebugOutput::write("MainWindow::_fileInformation.\n");
    FileInformationDialog dialog(this, fileInfo);
    dialog.setIcon(icon);
    dialog.centerOnParent().exec();
}

void MainWindow::showEvent(QShowEvent* event)
{
    BaseMainWindow::showEvent(event);

    // Queued, because this window goes on the screen only after this event.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &MainWindow::_updateConfiguration, Qt::QueuedConnection);
}

void MainWindow::_updateConfiguration()
{
    DebugOutput::write("MainWindow::_updateConfiguration.\n");

    // Shown before this window, they would come up behind it.
    if (!isVisible())
        return;
    m_commandDialog->restoreVisibility();
    m_logDialog->restoreVisibility();
}

void MainWindow::_installActions()
{
    m_reloadAction = addAction(IconEngine::get(IconNames::reload), tr("Reload"), this, &MainWindow::_reload);
    m_reloadAction->setShortcut(QKeySequence::Refresh);

    m_openAction = addAction(IconEngine::get(IconNames::open), tr("Open..."), this, [this] { open(); });
    m_openAction->setShortcut(QKeySequence::Open);
    m_openAction->setToolTip(tr("Select file and directory"));

    m_fileInfoCacheAction = addAction(tr("File Cache"), this, &MainWindow::_showFileInfoCache);
    m_fileInfoCacheAction->setToolTip(tr("Show file cache"));

    m_revisionCacheAction = addAction(tr("Revision Cache"), this, &MainWindow::_showRevisionCache);
    m_revisionCacheAction->setToolTip(tr("Show revision cache"));

    const QIcon showIcon = IconEngine::get(IconNames::find);
    m_showCommandListAction =
        addAction(showIcon, tr("Show Command List"), m_commandDialog.get(), &MonitorDialog::present);
    m_showLogAction = addAction(showIcon, tr("Show Log"), m_logDialog.get(), &MonitorDialog::present);

    addAction(m_application.closeAction());
}

void MainWindow::_installFrames()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    m_browser = new FileSelectionFrame(splitter);
    m_browser->model().setIconProvider(m_iconProvider);
    m_revisions = new RevisionFrame(splitter);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({browserShare, revisionsShare});

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&m_browser->pathEditor());
    layout->addWidget(splitter, 1);

    m_busyWidget = new BusyWidget(central, BusyWidget::BottomRight);
    m_busyWidget->hide();
}

void MainWindow::_installToolBar()
{
    auto* toolBar = new CustomToolBar(tr("Navigation"), this, "NAVIGATION_TOOLBAR");
    toolBar->addActions({m_browser->homeDirectoryAction(), m_browser->previousDirectoryAction(),
                         m_browser->nextDirectoryAction(), m_browser->parentDirectoryAction(),
                         m_reloadAction});
    toolBar->addSeparator();
    toolBar->addActions({m_browser->cvsUpdateDirectoryAction(), m_browser->cvsCheckOutAction()});
    toolBar->addSeparator();
    toolBar->addActions(
        {m_browser->cvsAddAction(), m_browser->cvsRemoveAction(), m_browser->cvsCommitDirectoryAction()});
    toolBar->addSeparator();
    toolBar->addAction(m_browser->filePropertiesAction());
}

void MainWindow::_installPlaces()
{
    m_placesDock = new DockWidget(tr("Places"), this, "PLACES");
    m_placesDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_placesDock->setUseScrollArea(true);
    m_placesDock->visibilityAction()->setText(tr("Show Favorite Places"));
    addDockWidget(Qt::LeftDockWidgetArea, m_placesDock);

    auto* places = new PlacesWidget(m_placesDock);
    places->setIconProvider(m_iconProvider);
    connect(places, &PlacesWidget::itemSelected, this, &MainWindow::_placeSelected);
    m_placesDock->setMainWidget(places);

    // Left to itself, the panel is just as wide as "Home" and cuts off the first place that is added. A width
    // that the user has chosen comes back through the panel's size hint.
    constexpr int widthInCharacters = 20;
    if (!m_placesDock->hasStoredSize())
        resizeDocks({m_placesDock}, {widthInCharacters * fontMetrics().averageCharWidth()}, Qt::Horizontal);

    if (!m_placesDock->visibilityAction()->isChecked())
        m_placesDock->hide();
}

void MainWindow::_connectFrames()
{
    connect(&m_menu->viewModeMenu(), &ViewModeMenu::viewModeSelected, m_browser,
            &FileSelectionFrame::setViewMode);
    connect(&m_browser->pathEditor(), &PathEditor::pathChanged, this, &MainWindow::_go);
    connect(m_browser, &FileSelectionFrame::fileSelected, this, &MainWindow::_setFile);
    connect(m_browser, &FileSelectionFrame::requestFileInformation, this, &MainWindow::_fileInformation);
    connect(m_browser, &FileSelectionFrame::messageAvailable, &m_logDialog->logWidget(), &LogWidget::append);

    CvsInterface& browserCvs = m_browser->cvsInterface();
    CvsInterface& revisionCvs = m_revisions->cvsInterface();
    _follow(browserCvs);
    _follow(revisionCvs);
    connect(&browserCvs, &CvsInterface::commandCompleted, m_revisions, &RevisionFrame::commandCompleted);
    connect(&revisionCvs, &CvsInterface::commandCompleted, m_browser, &FileSelectionFrame::commandCompleted);
    connect(&revisionCvs, &CvsInterface::scratchFileAdded, m_application.scratchFileMonitor(),
            &ScratchFileMonitor::add);
}

void MainWindow::_follow(CvsInterface& cvs)
{
    new CvsReporter(cvs, this);
    connect(&cvs, &CvsInterface::messageAvailable, &m_logDialog->logWidget(), &LogWidget::append);

    CvsCommandModel* commands = &m_commandDialog->model();
    connect(&cvs, &CvsInterface::commandAdded, commands, &CvsCommandModel::add);
    connect(&cvs, &CvsInterface::commandRemoved, commands, &CvsCommandModel::remove);
    connect(&cvs, &CvsInterface::commandCompleted, commands, &CvsCommandModel::remove);

    connect(&cvs, &CvsInterface::commandStarted, &m_application, &Application::busy);
    connect(&cvs, &CvsInterface::commandCompleted, &m_application, &Application::idle);
    connect(&cvs, &CvsInterface::commandStarted, this, &MainWindow::_updateStatusBar);
    connect(&cvs, &CvsInterface::commandCompleted, this, &MainWindow::_showStandingFailure);
    connect(&cvs, &CvsInterface::queryFailed, this,
            [this](const CvsCommand& command, const QString& message) {
                m_queryFailures.fail(command, message);
            });
    connect(&cvs, &CvsInterface::querySucceeded, this,
            [this](const CvsCommand& command) { m_queryFailures.succeed(command); });
}

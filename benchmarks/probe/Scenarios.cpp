// What scripts/benchmark has the real program do. This library is loaded into it by LD_PRELOAD, and can
// therefore call only what the program's headers define, and what Qt finds by name.
//
// PROBE_SCENARIO names the scenario, PROBE_FILES says how many files have a status, and PROBE_START when the
// process was started, in milliseconds since the epoch.

#include "Probe.h"
#include "app/MainWindow.h"
#include "app/browser/FileSelectionFrame.h"
#include "cvs/CvsInterface.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Steps = QList<Probe::Step>;

template <class Widget = QWidget>
Widget& find(const QWidget& parent, const char* className)
{
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        if (child->inherits(className))
            return *static_cast<Widget*>(child);
    }
    qFatal("The window has no %s", className);
}

/// Starts the chosen scenario when the main window is shown, and keeps track of what its file list paints.
class Scenarios : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!m_window && event->type() == QEvent::Show && object->inherits("MainWindow"))
            _start(*static_cast<MainWindow*>(object));
        else if (m_browser && event->type() == QEvent::Paint && object == m_browser->view().viewport())
            m_paintedStatuses = m_statusCount;
        return false;
    }

private slots:
    void _noteCommandAdded() { m_openCommands = m_openCommands.value_or(0) + 1; }
    void _noteCommandEnded() { m_openCommands = m_openCommands.value_or(0) - 1; }

private:
    void _start(MainWindow& window)
    {
        m_window = &window;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { qApp->removeEventFilter(this); });
        m_browser = &find<FileSelectionFrame>(window, "FileSelectionFrame");
        _followStatuses(m_browser->model());

        const QObject* cvs = &m_browser->cvsInterface();
        connect(cvs, SIGNAL(commandAdded(CvsCommand)), SLOT(_noteCommandAdded()));
        connect(cvs, SIGNAL(commandRemoved(CvsCommand)), SLOT(_noteCommandEnded()));
        connect(cvs, SIGNAL(commandCompleted(CvsCommand)), SLOT(_noteCommandEnded()));

        const QHash<QString, Steps> scenarios{{"open", _open()},
                                              {"selected", _workOnAllFiles()},
                                              {"revisions", _scrollRevisions()},
                                              {"refreshes", _refreshWithTheLogOpen()}};
        new Probe(scenarios.value(qEnvironmentVariable("PROBE_SCENARIO"), _open()), this);
    }

    /// Without a cache the statuses come from cvs; with one they are there before cvs is asked.
    Steps _open()
    {
        return {
            {.name = "statuses", .isDone = [this] { return _showsAllStatuses(); }},
            {.name = "cvs", .isDone = _cvsEnded()},
        };
    }

    Steps _workOnAllFiles()
    {
        return {
            {.name = "list", .isDone = [this] { return m_browser->model().get().size() >= m_fileCount; }},
            {"select", [this] { m_browser->view().selectAll(); }, _cvsEnded()},
            {"switch", [this] { _switchView(); }, [this] { return _showsAllStatuses(); }},
            {"back", [this] { _switchView(); }, [this] { return _showsAllStatuses(); }},
            {"press", [this] { _useMouse(QEvent::MouseButtonPress, 0); }},
            {"drag", [this] { _startDrag(); }, [this] { return _isDragging(); }},
            {"drop", QDrag::cancel, [this] { return !_isDragging(); }},
            {"commit", [this] { m_browser->cvsCommitAction()->trigger(); }, _isInDialog},
            {"cancel", [] { QApplication::activeModalWidget()->close(); }, std::not_fn(_isInDialog)},
            {"log", [this] { m_window->showLogAction()->trigger(); }},
            {"update", [this] { m_browser->cvsUpdateAction()->trigger(); }, _cvsEnded()},
        };
    }

    /// Refreshes all files twenty times while the log, which shows each status, is open.
    Steps _refreshWithTheLogOpen()
    {
        Steps steps = _open();
        steps.append({"log", [this] { m_window->showLogAction()->trigger(); }});
        for (int refresh = 0; refresh < 20; ++refresh)
            steps.append({"refresh", [this] { m_window->reloadAction()->trigger(); }, _cvsEnded()});
        return steps;
    }

    /// Goes up from the latest revision to the first, a page at each beat.
    Steps _scrollRevisions()
    {
        auto* list = &find<QAbstractItemView>(find(*m_window, "RevisionFrame"), "QAbstractItemView");
        QScrollBar* bar = list->verticalScrollBar();
        const auto pageUp = [bar] {
            bar->triggerAction(QScrollBar::SliderPageStepSub);
            return bar->value() == 0;
        };
        return {
            {.name = "list", .isDone = [list] { return list->model()->rowCount() > 0; }},
            {"scroll", [list] { list->scrollToBottom(); }, pageUp},
        };
    }

    /// Keeps the count of the rows with a status. Counting them all at each paint would cost the probe more
    /// than the program pays for a large directory, so only the rows that a change wrote are looked at.
    void _followStatuses(const FileInfoModel& model)
    {
        const auto countAll = [this, &model] {
            m_hasStatus.clear();
            std::ranges::transform(model.get(), std::back_inserter(m_hasStatus), &FileInfo::status);
            m_statusCount = std::ranges::count(m_hasStatus, true);
        };
        connect(&model, &QAbstractItemModel::layoutChanged, this, [this, &model, countAll] {
            const QList<int>* rows = model.rewrittenRows();
            if (!rows || model.get().size() < qsizetype(m_hasStatus.size()))
                return countAll();
            m_hasStatus.resize(model.get().size(), false);
            for (const int row : *rows) {
                const bool hasStatus = model.get().at(row).status();
                m_statusCount += int(hasStatus) - int(m_hasStatus[row]);
                m_hasStatus[row] = hasStatus;
            }
            // The view paints only the rows in sight that a change rewrote, which may be none: the next
            // paint shows that all is on screen.
            if (m_statusCount >= m_fileCount)
                m_browser->view().viewport()->update();
        });
        connect(&model, &QAbstractItemModel::modelReset, this, countAll);
        connect(&model, &QAbstractItemModel::rowsInserted, this, countAll);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, countAll);
        connect(&model, &QAbstractItemModel::dataChanged, this, countAll);
        countAll();
    }

    /// Returns a condition that holds once each time that the browser's queue of commands has run empty.
    std::function<bool()> _cvsEnded()
    {
        return [this] { return m_openCommands == 0 && std::exchange(m_openCommands, std::nullopt); };
    }

    void _switchView()
    {
        using enum FileSelectionFrame::ViewMode;
        m_paintedStatuses = 0;
        QMetaObject::invokeMethod(
            m_browser, "setViewMode",
            Q_ARG(FileSelectionFrame::ViewMode, m_browser->viewMode() == Icons ? Details : Icons));
    }

    /// Holds the left button @p distance to the right of the middle of a file.
    void _useMouse(QEvent::Type type, int distance)
    {
        const QAbstractItemView& view = m_browser->view();
        const QPoint position = view.visualRect(view.model()->index(1, 0)).center() + QPoint(distance, 0);
        QMouseEvent event(type, position, view.viewport()->mapToGlobal(position), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

    void _startDrag()
    {
        _useMouse(QEvent::MouseMove, 1);
        _useMouse(QEvent::MouseMove, 2 * QApplication::startDragDistance());
    }

    [[nodiscard]] bool _isDragging() const { return m_browser->findChild<QDrag*>() != nullptr; }
    [[nodiscard]] bool _showsAllStatuses() const { return m_paintedStatuses >= m_fileCount; }
    [[nodiscard]] static bool _isInDialog()
    {
        return QApplication::activeModalWidget() && QApplication::activeModalWidget()->isActiveWindow();
    }

    const int m_fileCount = qEnvironmentVariableIntValue("PROBE_FILES");
    MainWindow* m_window = nullptr;
    FileSelectionFrame* m_browser = nullptr;
    qsizetype m_paintedStatuses = 0;
    std::vector<bool> m_hasStatus; ///< One a row of the browser's model.
    qsizetype m_statusCount = 0;
    std::optional<int> m_openCommands; ///< Empty until a command is added.
};

void install()
{
    // cvs would load this library too.
    qunsetenv("LD_PRELOAD");
    qApp->installEventFilter(new Scenarios(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

#include "Scenarios.moc"

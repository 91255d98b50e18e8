/*
 * Runs the application inside the test process, drives it with mouse and key events, and reads
 * back what its models, log and settings file hold. The constructor resets the options and
 * installs a script as editor before it creates the application. Methods that look for a row use
 * its place in the model, so they first wait until its name has appeared.
 */
#include "RunningProgram.h"

#include "app/Startup.h"
#include "app/commands/CvsCommandDialog.h"
#include "app/commands/LogDialog.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "text/LogWidget.h"
#include "views/AnimatedTreeView.h"

#include <QApplication>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

namespace {

// In milliseconds, so one minute. It is only an upper limit, as the waits end as soon as their
// condition holds.
constexpr int patience = 60'000;

// Keeps order and duplicates, so that a place in this list is also the row in the model.
// _positionOf() relies on that.
QStringList localNames(const QList<FileInfo>& records)
{
    QStringList names;
    for (const FileInfo& record : records)
        names << record.file().localName();
    return names;
}

} // namespace

RunningProgram::RunningProgram(const File& file, FileSelectionFrame::ViewMode mode)
{
    // Initialised once, by the first program of the process, and copied back for each later one. A
    // VIEW_MODE set for one test thus does not reach the next.
    static const Options untouched = OptionStore::get();
    OptionStore::get() = untouched;
    Startup::prepare();
    OptionStore::get().set("VIEW_MODE", mode);
    OptionStore::get().set("MAIN_WINDOW_WIDTH", 1000);
    _installEditors();

    m_application = std::make_unique<Application>(QStringList{"quorlend", "--no-server", file});
    // The singleton gets a plain pointer, while m_application keeps the ownership.
    Singleton::get().setApplication(m_application.get());
    m_application->initApplicationManager();
}

RunningProgram::~RunningProgram() = default;

// A missing file is no error, as QFile::remove() then just returns false.
void RunningProgram::forgetSettings()
{
    QFile::remove(QDir::home().filePath(".quorlendrc"));
}

// Searches the file as plain text. A file that cannot be opened counts as empty and gives false.
// The quotes around the directory keep "/tmp/mine" from matching "/tmp/mine2".
bool RunningProgram::hasSavedAll(const File& directory)
{
    QFile file(QDir::home().filePath(".quorlendrc"));
    const QByteArray saved = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QList<QByteArray> parts{"<Options", "<Cache", "<FileInfoList", "<FileList",
                                  '"' + directory.toUtf8() + '"'};
    return std::ranges::all_of(parts, [&saved](const QByteArray& part) { return saved.contains(part); });
}

// Triggers the close action from inside the event loop, where quitting takes effect, and destroys
// the application once the loop has ended. Methods that need the application must not be called
// afterwards.
void RunningProgram::exit()
{
    QTimer::singleShot(0, m_application->closeAction(), &QAction::trigger);
    QApplication::exec();
    m_application.reset();
}

QStringList RunningProgram::names() const
{
    return localNames(browser().model().get());
}

RunningProgram::Statuses RunningProgram::statuses() const
{
    Statuses statuses;
    for (const FileInfo& record : browser().model().get()) {
        // A second row of one name would otherwise go unseen.
        if (const QString name = record.file().localName(); record.isDocument())
            statuses.insert(statuses.contains(name) ? name + " again" : name, record.status().toInt());
    }
    return statuses;
}

// Sorted, so that the order of selection does not matter to a test.
QStringList RunningProgram::selectedNames() const
{
    QStringList names = localNames(browser().selectedFiles());
    names.sort();
    return names;
}

QStringList RunningProgram::revisionNames() const
{
    QStringList names;
    for (const Revision& revision : revisions().model().get())
        names << revision.name();
    return names;
}

// The running command counts too, not just those queued behind it.
int RunningProgram::pendingCommands() const
{
    return window().commandDialog().model().rowCount();
}

QString RunningProgram::log() const
{
    return window().logDialog().logWidget().toPlainText();
}

// Reads the lines that the script from _installEditors() wrote. No file means that no editor was
// called yet. Sorted, since editors that run side by side may write in any order.
QStringList RunningProgram::editorCalls() const
{
    QFile notes(m_notes.filePath("calls"));
    if (!notes.open(QIODevice::ReadOnly))
        return {};
    QStringList calls = QString::fromUtf8(notes.readAll()).split('\n', Qt::SkipEmptyParts);
    calls.sort();
    return calls;
}

void RunningProgram::click(const QString& name, Qt::KeyboardModifiers modifiers) const
{
    EVENTUALLY(names().contains(name));
    _activate();
    QTest::mouseClick(browser().view().viewport(), Qt::LeftButton, modifiers, _positionOf(name));
}

void RunningProgram::doubleClick(const QString& name) const
{
    click(name);
    QTest::mouseDClick(browser().view().viewport(), Qt::LeftButton, {}, _positionOf(name));
}

// The wait comes first because indexOf() gives -1 for an absent name, which leads to an invalid
// index and a click beside the row.
void RunningProgram::clickRevision(const QString& name) const
{
    EVENTUALLY(revisionNames().contains(name));
    const AnimatedTreeView& list = revisions().list();
    const QModelIndex index = revisions().model().index(static_cast<int>(revisionNames().indexOf(name)), 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void RunningProgram::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // Without an active window there may be no focus widget to receive the key.
    _activate();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void RunningProgram::clickToolButton(QAction* action) const
{
    // A click on a disabled button does nothing, so this fails early and names the action.
    QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    _activate();
    QTest::mouseClick(window().findChild<QToolBar*>()->widgetForAction(action), Qt::LeftButton);
}

// Opens the context menu at the current index of @p view, which the caller has to set, and clicks
// the enabled entry whose text is exactly @p text.
void RunningProgram::choose(QAbstractItemView& view, const QString& text) const
{
    _activate();

    // Through a timer, which also fires when the menu runs an event loop of its own.
    bool done = false;
    QTimer picker;
    picker.callOnTimeout([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the click, as the chosen action may run an event loop in which the timer
        // would fire again.
        picker.stop();
        done = true;
        for (QAction* action : menu->actions()) {
            if (action->text() == text && action->isEnabled())
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // Closing the menu also ends an event loop of its own, so that the failure does not block
        // the test.
        menu->close();
        QFAIL(qPrintable("The menu does not offer " + text));
    });
    picker.start(10);

    const QPoint position = view.visualRect(view.currentIndex()).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, view.viewport()->mapToGlobal(position));
    QApplication::sendEvent(view.viewport(), &event);
    // If the menu ran its own loop, the choice is already made here. Otherwise the picker fires
    // during this wait.
    QVERIFY(QTest::qWaitFor([&] { return done; }, patience));
}

void RunningProgram::_installEditors() const
{
    QFile script(m_notes.filePath("editor"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Appends its arguments as one line to "calls" beside the script: "sh editor edit a.txt" adds
    // "edit a.txt".
    script.write("echo \"$*\" >>\"$(dirname \"$0\")/calls\"\n");
    OptionStore::get().setRaw("EDITOR", "sh " + script.fileName() + " edit");
    OptionStore::get().setRaw("DIFF_EDITOR", "sh " + script.fileName() + " diff");
}

void RunningProgram::_activate() const
{
    QVERIFY(QTest::qWaitFor(
        [this] {
            // Asked again at each poll, because a window system may delay or ignore a request for
            // activation.
            if (!window().isActiveWindow())
                window().activateWindow();
            return window().isActiveWindow();
        },
        patience));
}

QPoint RunningProgram::_positionOf(const QString& name) const
{
    const QModelIndex index = browser().model().index(static_cast<int>(names().indexOf(name)), 0);
    // Scrolling comes before visualRect(), whose result is relative to the viewport and changes
    // with it.
    browser().view().scrollTo(index);
    return browser().view().visualRect(index).center();
}

#pragma once

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/browser/FileSelectionFrame.h"
#include "app/revisions/RevisionFrame.h"

#include <QTemporaryDir>
#include <QTest>

/// Waits for what a real cvs has to do first, on a machine that may be busy.
#define EVENTUALLY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, 60'000)
#define EVENTUALLY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, 60'000)

/// Quorlend, started inside the test as `main` starts it, and worked by keys and clicks. Its editors are a
/// script that takes notes. What one run has saved, the next one reads, until forgetSettings().
class RunningProgram
{
public:
    using Statuses = QMap<QString, int>;

    explicit RunningProgram(const File& file, FileSelectionFrame::ViewMode mode = FileSelectionFrame::Icons);
    ~RunningProgram();

    static void forgetSettings();

    /// Tells whether the settings file holds all that the end of a run saves: the options, the statuses,
    /// the places and the recent files, @p directory among them.
    [[nodiscard]] static bool hasSavedAll(const File& directory);

    /// Ends the run as "Exit" does.
    void exit();

    [[nodiscard]] Application& application() const { return *m_application; }
    [[nodiscard]] MainWindow& window() const { return *m_application->mainWindow(); }
    [[nodiscard]] FileSelectionFrame& browser() const { return window().fileSelectionFrame(); }
    [[nodiscard]] RevisionFrame& revisions() const { return window().revisionFrame(); }

    /// The names in the browser from top to bottom, and the status of each document among them.
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] Statuses statuses() const;
    [[nodiscard]] int status(const QString& name) const { return statuses().value(name, -1); }
    [[nodiscard]] QStringList selectedNames() const;
    [[nodiscard]] QStringList revisionNames() const;

    [[nodiscard]] int pendingCommands() const;
    [[nodiscard]] QString log() const;

    /// One entry for each start of an editor: "edit" or "diff", then the files, separated by blanks.
    [[nodiscard]] QStringList editorCalls() const;

    /// These wait for the row to appear.
    void click(const QString& name, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClick(const QString& name) const;
    void clickRevision(const QString& name) const;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void clickToolButton(QAction* action) const;

    /// Opens the context menu of @p view on its current row, and clicks the entry that reads @p text.
    void choose(QAbstractItemView& view, const QString& text) const;
    void choose(const QString& text) const { choose(browser().view(), text); }

private:
    void _installEditors() const;
    void _activate() const;
    [[nodiscard]] QPoint _positionOf(const QString& name) const;

    QTemporaryDir m_notes;
    std::unique_ptr<Application> m_application;
};

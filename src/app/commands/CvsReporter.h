#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class CvsCommand;
class CvsInterface;
class InformationDialog;

/// Tells the user, in dialogs over a window, of the locks and failures that a CvsInterface meets. The queue
/// of commands goes on meanwhile, and its further failures join the dialog that is open.
class CvsReporter : public QObject
{
    Q_OBJECT

public:
    /// @p window owns the reporter.
    CvsReporter(CvsInterface& cvs, QWidget* window);

private:
    void _askAboutLock(const QString& user, const QString& directory);
    void _showFailure(const CvsCommand& command, const QString& message);
    void _addFailure(const QString& message);

    CvsInterface& m_cvs;
    QWidget* m_window;
    QPointer<InformationDialog> m_failureDialog;
    QStringList m_failures;                   ///< Those of the open dialog.
    std::optional<QString> m_reportedProgram; ///< The cvs of which a query has said that it does not start.
};

#pragma once

#include <QObject>
#include <QPointer>

class CvsCommand;
class CvsInterface;
class QDialog;

/// Tells the user, in dialogs over a window, of the locks and failures that a CvsInterface meets. The queue
/// of commands goes on meanwhile.
class CvsReporter : public QObject
{
    Q_OBJECT

public:
    /// @p window owns the reporter.
    CvsReporter(CvsInterface& cvs, QWidget* window);

private:
    void _askAboutLock(const QString& user, const QString& directory);
    void _showFailure(const CvsCommand& command, const QString& message);

    CvsInterface& m_cvs;
    QWidget* m_window;
    QPointer<QDialog> m_failureDialog;
};

#pragma once

#include "foundation/BaseCoreApplication.h"

#include <QObject>
#include <QPointer>

class CvsCommand;
class CvsInterface;
class MainWindow;
class WaitForCvsDialog;

/// Ends the program, but never cuts a write short: cvs has no point at which it could stop an update,
/// commit or check-out without leaving a file, or a set of them, half made. The program then drops the
/// waiting commands, stops those that only read, and ends once the write has. Somebody at the window is
/// asked whether to wait; "Quit Now" there, or a second request from outside, ends the program at once and
/// leaves the write to finish by itself.
class Shutdown : public QObject
{
    Q_OBJECT

public:
    /// Looks after the cvs commands of both frames of @p window. A quit that waits saves at once.
    Shutdown(MainWindow& window, BaseCoreApplication& application);

    void request(BaseCoreApplication::QuitRequest request);

    [[nodiscard]] bool isWaiting() const { return m_waiting; }

private:
    /// Returns the engine whose cvs writes, if any does.
    [[nodiscard]] const CvsInterface* _writer() const;
    void _wait(const CvsCommand& write);
    void _ask(const CvsCommand& write, qint64 process);
    void _endIfQuiet() const;

    BaseCoreApplication& m_application;
    MainWindow& m_window;
    QList<CvsInterface*> m_interfaces;
    bool m_waiting = false;
    bool m_requestedFromOutside = false;
    QPointer<WaitForCvsDialog> m_question;
};

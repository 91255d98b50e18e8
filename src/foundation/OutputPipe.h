#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <memory>

class QProcess;
class QSocketNotifier;

/// A pipe into which a child process writes its standard output, in place of the one that QProcess would
/// read. Its reading can pause, so that output that trickles can gather in the pipe, while QProcess still
/// watches for the child's end.
class OutputPipe : public QObject
{
    Q_OBJECT

public:
    explicit OutputPipe(QObject* parent = nullptr);
    ~OutputPipe() override;
    Q_DISABLE_COPY_MOVE(OutputPipe)

    /// Makes the child that @p process starts next write here. Where no pipe can be made, it writes to
    /// QProcess as usual.
    void attach(QProcess& process);

    /// Lets go of the child's end of the pipe: call it once the process has started, or failed to.
    void detachChild();

    /// Takes no notice of new output for @p duration, so that what is written meanwhile comes in one piece.
    void pause(std::chrono::milliseconds duration);

    /// Returns all that the child has written and nobody has taken, NUL bytes included.
    [[nodiscard]] QByteArray takeAll();

signals:
    void readyRead();

private:
    void _read();
    [[nodiscard]] bool _drain();

    int m_readEnd = -1;
    int m_childEnd = -1;
    bool m_ended = false; ///< Everyone who held the child's end has closed it.
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_buffer;
};

#pragma once

#include "foundation/Counter.h"

#include <QProcess>

/// A child process that does not outlive its object, and gets the chance to clean up before it goes.
class CustomProcess : public QProcess, private Counter
{
    Q_OBJECT

public:
    explicit CustomProcess(QObject* parent = nullptr);

    /// Stops a child that still runs as stop() does, but waits for its end, and emits nothing; unless it was
    /// let go.
    ~CustomProcess() override;

    /// Starts the first of @p arguments with the others. Does nothing when there are none.
    void start(const QStringList& arguments, OpenMode mode = ReadWrite);

    /// Starts the words of @p text; quotes mean nothing here.
    void start(const QString& text, OpenMode mode = ReadWrite);

    /// Asks the child to terminate, and kills it if it has not ended after a short grace. Returns at
    /// once; `finished()` follows.
    void stop();

    /// Makes the object delete itself once the child has ended.
    void setAutoDelete();

    /// Lets a child that runs go on by itself once this object is destroyed. Its pipes are closed then, so it
    /// must not die of writing to them.
    void letGo() { m_letGo = true; }

    [[nodiscard]] static QString errorMessage(ProcessError error);

private:
    bool m_letGo = false;
};

/// Returns all that @p device can deliver now, NUL bytes included. It stays undecoded, because a read
/// may end in the middle of a character.
[[nodiscard]] QByteArray readAvailable(QIODevice& device);

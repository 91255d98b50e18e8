#pragma once

#include <QMutex>
#include <QStringList>

/// Writes Qt's messages to standard error, except for a list of harmless warnings. Safe to use from any
/// thread.
class ErrorHandler
{
public:
    [[nodiscard]] static ErrorHandler& get();

    /// Installs Throw() as Qt's message handler.
    static void initialize();

    /// Traces @p message and prints it, unless it is a debug message or silenced. Aborts on a fatal one.
    static void Throw(QtMsgType type, const QMessageLogContext& context, const QString& message);

    /// Silences the messages that contain @p text.
    void disableMessage(const QString& text);
    [[nodiscard]] QStringList disabledMessages() const;

private:
    ErrorHandler();

    mutable QMutex m_mutex;
    QStringList m_disabledMessages;
};

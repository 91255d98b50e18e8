#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

/// What keeps the settings from being kept: a resource file that is refused, damaged or cannot be written.
/// Each is told once, on standard error and to whoever listens, as soon as it is known. It is told on the
/// main thread: what a worker thread finds waits there for the event loop, or for flush().
class ResourceFileTroubles : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static ResourceFileTroubles& get();

    /// Tells @p message, unless something was told of its @p topic, by default the message itself.
    void tell(const QString& message, const QString& topic = {});

    /// Lets the next trouble of @p topic be told, as the last one is over.
    void forget(const QString& topic);

    /// Tells now what worker threads found so far, in their order.
    void flush();

    /// The topic of the troubles in writing @p file.
    [[nodiscard]] static QString writing(const QString& file) { return "writing " + file; }

    /// What was told so far, the oldest first.
    [[nodiscard]] const QStringList& told() const { return m_told; }

    /// Forgets all that was told, for a new start.
    void clear()
    {
        m_told.clear();
        m_topics.clear();
    }

signals:
    void troubleFound(const QString& message);

private:
    ResourceFileTroubles() = default;

    /// Leaves @p act to the main thread when called from another one, and tells whether it did.
    bool _defers(std::function<void()> act);

    QStringList m_told;
    QSet<QString> m_topics;
    QMutex m_deferredLock;
    std::vector<std::function<void()>> m_deferred;
};

#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

/// What keeps the settings from being kept: a resource file that is refused, damaged or cannot be written.
/// Each is told once, on standard error and to whoever listens, as soon as it is known. For the main
/// thread only.
class ResourceFileTroubles : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static ResourceFileTroubles& get();

    /// Tells @p message, unless something was told of its @p topic, by default the message itself.
    void tell(const QString& message, const QString& topic = {});

    /// Lets the next trouble of @p topic be told, as the last one is over.
    void forget(const QString& topic) { m_topics.remove(topic); }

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

    QStringList m_told;
    QSet<QString> m_topics;
};

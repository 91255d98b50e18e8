/*
 * Tells each trouble once per topic, on the thread that the single instance belongs to. From other
 * threads, tell() and forget() are queued under a lock as closures, which flush() runs later in
 * the order they came.
 */
#include "foundation/ResourceFileTroubles.h"

#include "foundation/Console.h"

#include <QThread>

ResourceFileTroubles& ResourceFileTroubles::get()
{
    // Belongs to the thread that calls get() first, which _defers() compares with.
    static ResourceFileTroubles instance;
    return instance;
}

void ResourceFileTroubles::tell(const QString& message, const QString& topic)
{
    if (_defers([this, message, topic] { tell(message, topic); }))
        return;
    const QString& subject = topic.isEmpty() ? message : topic;
    if (m_topics.contains(subject))
        return;
    // Noted before the signal, so a listener that tells the same topic again is ignored.
    m_topics.insert(subject);
    m_told.append(message);
    Console::printError("Quorlend: " + message + '\n');
    emit troubleFound(message);
}

void ResourceFileTroubles::forget(const QString& topic)
{
    if (!_defers([this, topic] { forget(topic); }))
        m_topics.remove(topic);
}

void ResourceFileTroubles::flush()
{
    // Run outside the lock, so workers can go on queueing meanwhile.
    std::vector<std::function<void()>> deferred;
    {
        const QMutexLocker locker(&m_deferredLock);
        deferred.swap(m_deferred);
    }
    for (const std::function<void()>& act : deferred)
        act();
}

bool ResourceFileTroubles::_defers(std::function<void()> act)
{
    if (QThread::currentThread() == thread())
        return false;
    const QMutexLocker locker(&m_deferredLock);
    m_deferred.push_back(std::move(act));
    // Once is enough for all that waits by then; a flush() before it leaves it nothing to do.
    if (m_deferred.size() == 1)
        QMetaObject::invokeMethod(this, &ResourceFileTroubles::flush, Qt::QueuedConnection);
    return true;
}

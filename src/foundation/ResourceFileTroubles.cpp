#include "foundation/ResourceFileTroubles.h"

#include "foundation/Console.h"

ResourceFileTroubles& ResourceFileTroubles::get()
{
    static ResourceFileTroubles instance;
    return instance;
}

void ResourceFileTroubles::tell(const QString& message, const QString& topic)
{
    const QString& subject = topic.isEmpty() ? message : topic;
    if (m_topics.contains(subject))
        return;
    m_topics.insert(subject);
    m_told.append(message);
    Console::printError("Quorlend: " + message + '\n');
    emit troubleFound(message);
}

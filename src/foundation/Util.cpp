#include "foundation/Util.h"

#include "foundation/DebugOutput.h"

#include <QDir>
#include <QHostInfo>

QString Util::env(const QString& name, const QString& defaultValue)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData(), defaultValue);
}

QString Util::user()
{
    DebugOutput::write("Util::user.\n");
    return env("USERNAME", env("USER", tr("unknown user")));
}

QString Util::domain()
{
    DebugOutput::write("Util::domain.\n");
    return QHostInfo::localDomainName();
}

QString Util::host(bool shortName)
{
    DebugOutput::write("Util::host.\n");
    const QString name = QHostInfo::localHostName();
    return shortName ? name.section(u'.', 0, 0) : name;
}

QString Util::windowTitle(const QString& title)
{
    DebugOutput::write("Util::windowTitle.\n");
    const QString name = host();
    return name == "localhost" ? title : QString("%1 [%2]").arg(title, name);
}

QString Util::home()
{
    return QDir::homePath();
}

QString Util::tmp()
{
    // Qt has no name for a directory that is missing, and an empty one would mean the current directory.
    const QString path = QDir::tempPath();
    return path.isEmpty() ? env("TMPDIR", "/tmp") : path;
}

QString Util::workingDirectory()
{
    return QDir::currentPath();
}

int Util::pid()
{
    return static_cast<int>(QCoreApplication::applicationPid());
}

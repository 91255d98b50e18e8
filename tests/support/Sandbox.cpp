#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

/// Cuts a test off from its user before `main` runs: home, settings and temporary files lie in a
/// directory that goes when the test ends. Child processes inherit the same one.
class Sandbox
{
public:
    Sandbox()
    {
        if (!m_root.isValid())
            qFatal("Cannot make a temporary directory: %s", qPrintable(m_root.errorString()));

        _provide("HOME", "home");
        _provide("TMPDIR", "tmp");
        _provide("XDG_RUNTIME_DIR", "run");

        // Without a desktop to ask, Qt uses the same style, keys and icons on every machine.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
              "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
              "CVSROOT", "CVSREAD", "CVSIGNORE"})
            qunsetenv(name);
        qputenv("LC_ALL", "C.UTF-8");
        qputenv(marker, "1");
    }

    static constexpr const char* marker = "QUORLEND_SANDBOXED";

private:
    void _provide(const char* variable, const QString& folder) const
    {
        QDir().mkdir(m_root.filePath(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(m_root.filePath(folder)));
    }

    QTemporaryDir m_root{QDir::tempPath() + "/quorlend-test-XXXXXX"};
};

const auto sandbox = qEnvironmentVariableIsSet(Sandbox::marker) ? nullptr : std::make_unique<Sandbox>();

} // namespace

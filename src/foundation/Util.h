#pragma once

#include <QCoreApplication>
#include <QString>

/// What the process knows about its surroundings.
class Util
{
    Q_DECLARE_TR_FUNCTIONS(Util)

public:
    Util() = delete;

    /// Returns an environment variable, even an empty one, or @p defaultValue when it is not set.
    [[nodiscard]] static QString env(const QString& name, const QString& defaultValue = {});

    /// Returns `USERNAME`, else `USER`, else "unknown user".
    [[nodiscard]] static QString user();

    [[nodiscard]] static QString domain();

    /// Returns the name of this machine; the short one ends before the first dot.
    [[nodiscard]] static QString host(bool shortName = false);

    /// Returns "title [host]", or just @p title on a machine called "localhost".
    [[nodiscard]] static QString windowTitle(const QString& title);

    [[nodiscard]] static QString home();
    [[nodiscard]] static QString tmp();
    [[nodiscard]] static QString workingDirectory();
    [[nodiscard]] static int pid();
};

#pragma once

#include <QString>
#include <QTextStream>

#include <atomic>

/// The debug channel of the process. A message reaches standard output, at once, when its level is at
/// or below the current one, which starts at 0. Safe to use from any thread.
class DebugOutput
{
public:
    DebugOutput() = delete;

    [[nodiscard]] static int level() { return m_level.load(std::memory_order_relaxed); }
    static void setLevel(int level) { m_level.store(level, std::memory_order_relaxed); }

    /// Writes @p text as it is, at level 1.
    static void write(const char* text) { write(1, text); }
    static void write(const QString& text) { write(1, text); }

    /// Writes @p text as it is.
    static void write(int level, const char* text)
    {
        if (_shows(level))
            _print(text);
    }

    static void write(int level, const QString& text)
    {
        if (_shows(level))
            _print(text.toLocal8Bit());
    }

    /// Writes @p parts, anything that a QTextStream takes, as one line. Formats nothing above the level.
    template <typename... Parts>
    static void trace(int level, const Parts&... parts)
    {
        if (!_shows(level))
            return;

        QString line;
        QTextStream stream(&line);
        (stream << ... << parts) << '\n';
        _print(line.toLocal8Bit());
    }

    /// Returns the calling thread's stream for messages of @p level; end each with `Qt::endl`.
    [[nodiscard]] static QTextStream& stream(int level = 1);

    /// Sends the channel into the file @p name, or back to standard output when that is empty.
    static void setFile(const QString& name);

private:
    class Device;

    static bool _shows(int messageLevel) { return level() >= messageLevel; }
    static void _print(QByteArrayView text);

    static inline std::atomic<int> m_level = 0;
};

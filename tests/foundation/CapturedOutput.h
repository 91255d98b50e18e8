#pragma once

#include <QTemporaryFile>

#include <cstdio>

/// Collects what reaches a C stream while it lives. Qt Test reports on standard output too, so check the
/// text only afterwards: see outputOf().
class CapturedOutput
{
public:
    explicit CapturedOutput(std::FILE* stream);
    ~CapturedOutput();

    /// Returns what has been flushed so far.
    [[nodiscard]] QString text() const;

private:
    std::FILE* m_stream;
    int m_savedDescriptor;
    QTemporaryFile m_file;
};

/// Returns what @p action writes, and flushes, to @p stream.
template <typename Action>
QString outputOf(Action action, std::FILE* stream = stdout)
{
    const CapturedOutput output(stream);
    action();
    return output.text();
}

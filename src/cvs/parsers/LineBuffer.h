#pragma once

#include <QByteArray>
#include <QStringList>

/// Cuts a byte stream into lines of text, however the stream was split into reads.
///
/// cvs passes on the bytes of names and comments as they were given, so each line is decoded by itself:
/// as UTF-8, or as Latin-1 where it is not valid UTF-8.
class LineBuffer
{
public:
    /// Returns the lines that @p bytes completes, without their line ends.
    [[nodiscard]] QStringList feed(QByteArrayView bytes);

    /// Returns the unterminated last line, if there is one, once the stream has ended.
    [[nodiscard]] QStringList takeRest();

private:
    QByteArray m_pending;
};

#pragma once

#include <QByteArray>
#include <QStringList>

/// Cuts a byte stream into lines of text, however the stream was split into reads.
///
/// cvs passes on the bytes of names and comments as they were given, so each line is decoded by itself:
/// as UTF-8, or as Latin-1 where it is not valid UTF-8. A line is cut at maximumLineLength bytes and the
/// rest of it is dropped, so that a stream without line breaks costs no more than that.
class LineBuffer
{
public:
    static constexpr qsizetype maximumLineLength = 1024 * 1024;

    /// Returns the lines that @p bytes completes, without their line ends.
    [[nodiscard]] QStringList feed(QByteArrayView bytes);

    /// Returns the unterminated last line, if there is one, once the stream has ended.
    [[nodiscard]] QStringList takeRest();

    /// Whether a line has been cut.
    [[nodiscard]] bool hasCut() const { return m_hasCut; }

private:
    QByteArray m_pending;
    bool m_dropping = false; ///< The line has been cut, and the rest of it goes.
    bool m_hasCut = false;
};

#pragma once

#include "foundation/File.h"
#include "foundation/ResourceFileContent.h"
#include "foundation/XmlError.h"

#include <QFile>

#include <memory>
#include <optional>

#include <sys/types.h>

/// One reading of a resource file: its pieces, and the version of the file that they were read from.
///
/// A piece larger than a megabyte is left in the file, and read from a descriptor of that very version
/// whenever it is needed, so that it is never held in memory. While the file in place is still that version
/// (isCurrent()), what it hands out is what the file holds.
class ResourceFileReading
{
public:
    using Piece = ResourceFileContent::Piece;

    /// What tells one version of a file from another.
    struct Identity
    {
        bool operator==(const Identity&) const = default;

        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        time_t seconds = 0;
        long nanoseconds = 0;
    };

    enum class Outcome
    {
        Read,
        Damaged,
        Failed
    };

    /// Above this size a piece stays in the file.
    static constexpr qsizetype largePieceSize = 1 << 20;

    /// Nothing for a file that is not there.
    [[nodiscard]] static std::optional<Identity> identityOf(const File& file);
    [[nodiscard]] static std::optional<Identity> identityOf(int descriptor);

    /// Returns the bytes of a file in UTF-8, without the declaration of another encoding: its pieces are
    /// parsed on their own.
    [[nodiscard]] static QByteArray inUtf8(const QByteArray& bytes);

    /// A file that is not there yet, and reads as new.
    ResourceFileReading() = default;

    /// Reads @p file afresh. One that is not there reads as new.
    Outcome load(const File& file);

    [[nodiscard]] bool isLoaded() const { return m_isLoaded; }
    [[nodiscard]] const XmlError& error() const { return m_error; }
    [[nodiscard]] const std::optional<Identity>& identity() const { return m_identity; }

    /// Tells whether the file in place is still the version that was read, and so is its descriptor.
    [[nodiscard]] bool isCurrent(const File& file) const;

    [[nodiscard]] ResourceFileContent& content() { return m_content; }
    [[nodiscard]] const ResourceFileContent& content() const { return m_content; }

    /// Returns a device that reads @p piece, or the whole top element for a null @p piece; null when it has
    /// no bytes to be had. @p buffer keeps the bytes of a piece read from memory.
    [[nodiscard]] std::unique_ptr<QIODevice> open(const Piece* piece, QByteArray& buffer) const;

    /// Tells whether @p piece parses to its end, and remembers it.
    bool check(Piece& piece) const;

    /// Writes the bytes of @p piece to @p target. Returns false when they cannot all be read; what the target
    /// does not take, it tells itself.
    bool copy(const Piece& piece, QIODevice& target) const;

    /// Takes on what was written: the @p pieces, those left in the file at their places in @p written, which
    /// is a descriptor for reading the file that was put in place, of the @p identity.
    void adopt(const QString& topTag, const QByteArray& startTag, std::vector<Piece> pieces,
               std::unique_ptr<QFile> written, const std::optional<Identity>& identity);

    /// Lets go of the bytes of @p piece, which its owner has now; they are to be had from the file again. One
    /// left in the file stays there, as it costs no memory.
    void letGo(Piece& piece);

private:
    /// Closes the descriptor once no piece is left in the file.
    void _closeIfUnused();

    bool m_isLoaded = false;
    ResourceFileContent m_content;
    std::optional<Identity> m_identity;
    std::unique_ptr<QFile> m_opened;
    XmlError m_error;
};

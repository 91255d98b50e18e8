#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// A resource file cut into the elements and comments under its top element, each kept as the bytes that
/// were read, so that what nobody replaces is written back as it was and what is large is parsed by its
/// owner alone.
///
/// Cutting follows the markup without parsing it: each piece is parsed once, when it is read or before it
/// is written back, and only then known to be intact.
class ResourceFileContent
{
public:
    struct Piece
    {
        QString tag; ///< Empty for a comment.
        QByteArray bytes;
        bool isChecked = false;
        bool isDropped = false; ///< Its bytes were let go, and are to be had from the file again.
        bool isOnDisk =
            false; ///< Its bytes are read from the file that was cut, where they start at @p offset.
        qint64 offset = 0;
        qint64 length = 0;
    };

    /// Cuts @p bytes, which it keeps. Returns nothing when they hold no well-formed top element, nest
    /// deeper than a reader follows, or have more than markup after it.
    [[nodiscard]] static std::optional<ResourceFileContent> split(const QByteArray& bytes);

    /// A new file.
    ResourceFileContent();

    [[nodiscard]] const QString& topTag() const { return m_topTag; }

    /// The start tag of the top element, never an empty one.
    [[nodiscard]] const QByteArray& startTag() const { return m_startTag; }

    [[nodiscard]] std::vector<Piece>& pieces() { return m_pieces; }
    [[nodiscard]] const std::vector<Piece>& pieces() const { return m_pieces; }
    [[nodiscard]] Piece* find(const QString& tag);

    /// Tells whether @p piece parses to its end, and remembers it.
    static bool check(Piece& piece);

    /// The whole top element, for a file of an earlier version that is just one owner's element.
    [[nodiscard]] const QByteArray& whole() const { return m_whole; }

    /// Lets go of the bytes that were read, once the large pieces are gone: the others are copied.
    void compact();

    /// Leaves the pieces larger than @p largest in the file, and lets go of the bytes that were read.
    /// Returns whether any is left there.
    bool leaveOnDisk(qsizetype largest);

    /// Takes on what was written.
    void rebuild(const QString& topTag, const QByteArray& startTag, std::vector<Piece> pieces);

private:
    QString m_topTag;
    QByteArray m_startTag;
    QByteArray m_whole;
    QByteArray m_bytes;
    std::vector<Piece> m_pieces;
};

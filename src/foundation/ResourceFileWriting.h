#pragma once

#include "foundation/File.h"
#include "foundation/ResourceFileReading.h"

#include <functional>
#include <vector>

class QSaveFile;
class XmlWriter;

/// One replacement of a resource file by pieces of a reading, some of them new.
///
/// The file is replaced as a whole or not at all. A piece that stays in the file is copied from the version
/// that was read, a few blocks at a time, and one that its owner writes goes straight to the new file, so
/// that neither is ever held in memory; once the new file is in place, the reading knows both by their place
/// in it.
class ResourceFileWriting
{
public:
    using Piece = ResourceFileContent::Piece;
    using ContentWriter = std::function<void(XmlWriter&)>;

    enum class Outcome
    {
        Written,
        Failed,
        Aborted
    };

    /// Replaces @p file with what @p write writes, unless that returns false to give up. A failure is
    /// told on standard error.
    static Outcome save(const File& file, const std::function<bool(QSaveFile&)>& write);

    /// Tells on standard error that @p file cannot be written.
    static Outcome fail(const QString& file, const QString& reason);

    ResourceFileWriting(const File& file, ResourceFileReading& reading) : m_file(file), m_reading(reading) {}

    /// Appends @p piece, which is written as its bytes, copied from the file that was read, or, when there
    /// is a @p writer, written by it.
    void add(const Piece& piece, const ContentWriter* writer = nullptr);

    /// Writes the pieces inside @p startTag and the end tag of @p topTag. Unless @p checked is false, gives
    /// up when another program has replaced the file since it was read. What was written is then the reading.
    Outcome write(const QString& topTag, const QByteArray& startTag, bool checked);

private:
    bool _write(QSaveFile& target, const QString& topTag, const QByteArray& startTag, bool checked);

    /// Finds where each piece left in the file starts in @p written.
    bool _locate(const QFile& written);

    File m_file;
    ResourceFileReading& m_reading;
    std::vector<Piece> m_pieces;
    std::vector<const ContentWriter*> m_writers;
    std::unique_ptr<QFile> m_written;
    std::optional<ResourceFileReading::Identity> m_identity;
};

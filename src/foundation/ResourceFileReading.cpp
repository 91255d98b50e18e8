/*
 * Reads a resource file once, then serves its pieces from memory or from the file itself. load()
 * turns the bytes into UTF-8, has ResourceFileContent cut them, and keeps the file open when large
 * pieces were left in it. open(), check() and copy() read such a piece at its offset through that
 * descriptor, and take the others from their bytes. Offsets, descriptor and identity belong to one
 * version of the file, so load() and adopt() replace them together.
 */
#include "foundation/ResourceFileReading.h"

#include "foundation/ResourceFile.h"
#include "foundation/XmlReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Identity = ResourceFileReading::Identity;

/// Where a reader stands before the top element, which does not count towards its depth.
constexpr int documentDepth = -1;

Identity identityOfStatus(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// Does what ResourceFileReading::inUtf8 does, to bytes that are @p decoded already when their order of
/// bytes told the encoding.
QByteArray convertedToUtf8(const QByteArray& bytes, bool decoded)
{
    // Only a byte order mark counts here. Bytes with the one of UTF-8 go on, fail the pattern,
    // which wants '<' first, and come back unchanged.
    std::optional<QStringConverter::Encoding> byOrder = QStringConverter::encodingForData(bytes);
    if (byOrder && *byOrder != QStringConverter::Utf8) {
        QStringDecoder decoder(*byOrder);
        const QString text = decoder(bytes);
        // The decoder drops the mark, and UTF-8 cannot begin with that of another encoding, so
        // this goes one level deep.
        return decoder.hasError() ? bytes : convertedToUtf8(text.toUtf8(), true);
    }

    static const QRegularExpression declared(R"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'][^>]*\?>)");
    // Latin-1 makes one character of each byte, so the length of the match is a count of bytes
    // too. A declaration that ends past byte 200 is not seen.
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(bytes.left(200)));
    if (!match.hasMatch())
        return bytes;

    const QByteArray encoding = match.captured(1).toLatin1();
    const qsizetype end = match.capturedLength();
    // The declaration would still name the encoding that the text had before.
    if (decoded)
        return bytes.sliced(end);
    QStringDecoder decoder(encoding.constData());
    // Returned as they came, the bytes share their data with the argument, by which load() knows
    // that nothing was converted.
    if (!decoder.isValid() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return bytes;
    const QString text = decoder(QByteArrayView(bytes).sliced(end));
    return decoder.hasError() ? bytes : text.toUtf8();
}

/// Reads one piece of a file that stays open, without moving its position.
class PieceDevice : public QIODevice
{
public:
    PieceDevice(int descriptor, qint64 offset, qint64 length)
        : m_descriptor(descriptor), m_offset(offset), m_length(length)
    {
        open(ReadOnly | Unbuffered);
    }

    [[nodiscard]] qint64 size() const override { return m_length; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // Ends with the piece, not with the file: when 90 of 100 bytes are done, a request for 64
        // reads 10.
        const qint64 wanted = std::min(size, m_length - m_done);
        if (wanted <= 0)
            return 0;
        const ssize_t got = ::pread(m_descriptor, data, static_cast<size_t>(wanted), m_offset + m_done);
        if (got > 0)
            m_done += got;
        return got;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_descriptor;
    qint64 m_offset;
    qint64 m_length;
    qint64 m_done = 0;
};

} // namespace

std::optional<Identity> ResourceFileReading::identityOf(const File& file)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return std::nullopt;
    return identityOfStatus(status);
}

std::optional<Identity> ResourceFileReading::identityOf(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return identityOfStatus(status);
}

QByteArray ResourceFileReading::inUtf8(const QByteArray& bytes)
{
    return convertedToUtf8(bytes, false);
}

// Only Outcome::Read sets m_isLoaded, so after a failed or damaged reading isCurrent() is false.
ResourceFileReading::Outcome ResourceFileReading::load(const File& file)
{
    *this = ResourceFileReading();
    if (const QString refusal = ResourceFile::refusal(file); !refusal.isEmpty()) {
        m_error = XmlError(file, refusal);
        return Outcome::Failed;
    }

    auto kept = std::make_unique<QFile>(file);
    // The file may be read on one thread and written on another: it belongs to none.
    kept->moveToThread(nullptr);
    QFile& source = *kept;
    if (QString reason; !ResourceFile::openForReading(source, &reason)) {
        m_error = XmlError(file, reason);
        // A missing file counts as loaded, with no identity; m_error keeps the reason all the
        // same.
        if (QFileInfo::exists(file))
            return Outcome::Failed;
        m_isLoaded = true;
        return Outcome::Read;
    }

    // Taken from the descriptor, not the name, and before the bytes: it is that of the file being
    // read even if another takes its place meanwhile.
    m_identity = identityOf(source.handle());
    const QByteArray read = source.readAll();
    const QByteArray bytes = inUtf8(read);
    if (bytes.isEmpty()) {
        m_isLoaded = true;
        return Outcome::Read;
    }

    std::optional<ResourceFileContent> split = ResourceFileContent::split(bytes);
    if (!split) {
        // split() gives no reason, so the whole document is parsed to find one. The fixed text
        // serves when the parser has no complaint.
        XmlReader reader(bytes);
        while (!reader.atEnd() && reader.readThrough(documentDepth))
            ;
        m_error = reader.hasError() ? reader.xmlError(file) : XmlError(file, "The elements do not close.");
        return Outcome::Damaged;
    }
    m_content = std::move(*split);
    m_isLoaded = true;

    // Offsets in the file are those in the bytes only while they are the bytes that were read.
    if (bytes.constData() == read.constData() && m_content.leaveOnDisk(largePieceSize))
        m_opened = std::move(kept);
    // After a conversion leaveOnDisk() is not called: pieces of any size stay in memory, and the
    // file closes here.
    return Outcome::Read;
}

// A file that was missing when read stays current while it is missing, as two empty identities are
// equal.
bool ResourceFileReading::isCurrent(const File& file) const
{
    // A file written over in place keeps its name and its inode, but not its size or its time.
    return m_isLoaded && identityOf(file) == m_identity &&
           (!m_opened || identityOf(m_opened->handle()) == m_identity);
}

// The device borrows either @p buffer or the descriptor, so it must outlive neither, and load() or
// adopt() may close the latter.
std::unique_ptr<QIODevice> ResourceFileReading::open(const Piece* piece, QByteArray& buffer) const
{
    if (piece && piece->isOnDisk)
        return m_opened ? std::make_unique<PieceDevice>(m_opened->handle(), piece->offset, piece->length)
                        : nullptr;

    buffer = piece ? piece->bytes : m_content.whole();
    if (buffer.isEmpty())
        return nullptr;
    auto device = std::make_unique<QBuffer>(&buffer);
    device->open(QIODevice::ReadOnly);
    return device;
}

bool ResourceFileReading::check(Piece& piece) const
{
    if (!piece.isOnDisk || piece.isChecked)
        return ResourceFileContent::check(piece);

    QByteArray buffer;
    const std::unique_ptr<QIODevice> device = open(&piece, buffer);
    if (!device)
        return false;
    XmlReader reader(device.get());
    while (!reader.atEnd() && reader.readThrough())
        ;
    // A piece that fails stays unchecked, and is parsed again at the next call.
    piece.isChecked = !reader.hasError();
    return piece.isChecked;
}

bool ResourceFileReading::copy(const Piece& piece, QIODevice& target) const
{
    // A target that takes less tells so itself.
    if (!piece.isOnDisk) {
        target.write(piece.bytes);
        return true;
    }
    if (!m_opened)
        return false;

    // A piece of 2.5 MiB takes three rounds when each read is filled: 1, 1 and 0.5 MiB.
    std::vector<char> block(std::min<qint64>(piece.length, largePieceSize));
    for (qint64 done = 0; done < piece.length;) {
        const auto wanted = static_cast<size_t>(std::min<qint64>(piece.length - done, qint64(block.size())));
        const ssize_t got = ::pread(m_opened->handle(), block.data(), wanted, piece.offset + done);
        // Zero means that the file ends before the piece does. ResourceFileWriting then gives up
        // its copy before the commit.
        if (got <= 0)
            return false;
        target.write(block.data(), got);
        done += got;
    }
    return true;
}

void ResourceFileReading::adopt(const QString& topTag, const QByteArray& startTag, std::vector<Piece> pieces,
                                std::unique_ptr<QFile> written, const std::optional<Identity>& identity)
{
    m_content.rebuild(topTag, startTag, std::move(pieces));
    // This closes the former descriptor, which copy() needed until the new file was written.
    m_opened = std::move(written);
    m_identity = identity;
    m_error.clear();
    m_isLoaded = true;
    // With no descriptor to read them from, large pieces count as dropped, so open() returns null
    // for them.
    if (!m_opened) {
        for (Piece& piece : m_content.pieces()) {
            piece.isDropped = piece.isDropped || piece.isOnDisk;
            piece.isOnDisk = false;
        }
    }
    _closeIfUnused();
}

void ResourceFileReading::letGo(Piece& piece)
{
    // What stays in the file costs no memory.
    if (piece.isOnDisk)
        return;
    // Pieces may be views into the one buffer that was read: clearing this one frees nothing until
    // compact() has copied the others out.
    piece.bytes.clear();
    piece.isDropped = true;
    m_content.compact();
}

// An open descriptor would keep the disk space of a file that has been replaced.
void ResourceFileReading::_closeIfUnused()
{
    if (std::ranges::none_of(m_content.pieces(), &Piece::isOnDisk))
        m_opened.reset();
}

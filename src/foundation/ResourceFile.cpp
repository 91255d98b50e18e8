#include "foundation/ResourceFile.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"
#include "foundation/ResourceFileContent.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlSalvage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Names what a path leads to when that is not a regular file; empty for a regular file or for nothing.
QString strangeKind(const File& file)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return {};
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

/// Tells once for each file that it will not be used, and returns whether it can be.
bool isUsable(const File& file)
{
    const QString refusal = ResourceFile::refusal(file);
    if (refusal.isEmpty())
        return true;

    static QSet<QString> told;
    if (!told.contains(file)) {
        told.insert(file);
        Console::printError("Quorlend: " + refusal + '\n');
    }
    return false;
}

using Piece = ResourceFileContent::Piece;

enum class Outcome
{
    Written,
    Failed,
    Aborted
};

/// Where a reader stands before the top element, which does not count towards its depth.
constexpr int documentDepth = -1;

/// Where a reader stands on the start tag of an element under the top element.
constexpr int pieceDepth = 1;

/// Tells whether all the rest is well-formed, and nested no deeper than a reader can follow from @p depth.
bool parsesToTheEnd(XmlReader& reader, int depth)
{
    while (!reader.atEnd()) {
        if (!reader.readThrough(depth))
            return false;
    }
    return !reader.hasError();
}

/// Returns @p bytes in UTF-8, without the declaration of another encoding: its pieces are parsed on their
/// own. The bytes are @p decoded already when their order of bytes told the encoding.
QByteArray inUtf8(const QByteArray& bytes, bool decoded = false)
{
    std::optional<QStringConverter::Encoding> byOrder = QStringConverter::encodingForData(bytes);
    if (byOrder && *byOrder != QStringConverter::Utf8) {
        QStringDecoder decoder(*byOrder);
        const QString text = decoder(bytes);
        return decoder.hasError() ? bytes : inUtf8(text.toUtf8(), true);
    }

    static const QRegularExpression declared(R"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'][^>]*\?>)");
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(bytes.left(200)));
    if (!match.hasMatch())
        return bytes;

    const QByteArray encoding = match.captured(1).toLatin1();
    const qsizetype end = match.capturedLength();
    if (decoded)
        return bytes.sliced(end);
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return bytes;
    const QString text = decoder(QByteArrayView(bytes).sliced(end));
    return decoder.hasError() ? bytes : text.toUtf8();
}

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

Identity identityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// Nothing for a file that is not there.
std::optional<Identity> currentIdentity(const File& file)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

Outcome fail(const QString& file, const QString& reason)
{
    Console::printError(QString("ResourceFile::replace - cannot write %1: %2\n").arg(file, reason));
    return Outcome::Failed;
}

Outcome fail(const QFileDevice& culprit)
{
    return fail(culprit.fileName(), culprit.errorString());
}

/// Replaces @p file with what @p write writes, unless that returns false to give up.
Outcome save(const File& file, const std::function<bool(QSaveFile&)>& write)
{
    if (!isUsable(file))
        return Outcome::Failed;
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly))
        return fail(target);
    if (!write(target))
        return Outcome::Aborted;

    // Left to itself, commit() would not notice that the last block found no room.
    if (target.error() == QFileDevice::NoError && target.flush())
        return target.commit() ? Outcome::Written : fail(target);

    // Qt gives no reason for a block that fitted in part; trying to go on brings one.
    target.write("\n");
    target.flush();
    return fail(target);
}

bool keepDamagedCopy(const File& file)
{
    const File copy = File(file + ".damaged").version();
    const bool kept = QFile::copy(file, copy);
    const QString message =
        kept ? "ResourceFile::replace - %1 is damaged, and is kept as %2\n"
             : "ResourceFile::replace - cannot write %1: it is damaged, and cannot be kept as %2\n";
    Console::printError(message.arg(file, copy));
    return kept;
}

/// Keeps a copy of @p file, and leaves in the file itself what is intact.
bool salvage(const File& file)
{
    QFile source(file);
    if (!ResourceFile::openForReading(source))
        return false;

    // The copy waits until the file is known to be writable, or every start would make another.
    const Outcome outcome = save(file, [&](QSaveFile& target) {
        if (!keepDamagedCopy(file))
            return false;
        XmlWriter writer(&target);
        XmlSalvage::writeResources(source.readAll(), writer);
        return writer.finish();
    });
    return outcome == Outcome::Written;
}

/// Returns what an element written at the depth of the pieces is made of.
QByteArray bytesOf(const QString& tag, const ResourceFile::ContentWriter& writeContent)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XmlWriter writer(&buffer, pieceDepth);
    writer.writeStartElement(tag);
    writeContent(writer);
    writer.writeEndElement();
    return buffer.data().trimmed();
}

enum class Loaded
{
    Read,
    Damaged,
    Failed
};

} // namespace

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

/// Above this size an element is read from the file when its owner asks for it, not kept in memory.
constexpr qsizetype largeElementSize = 1 << 20;

/// An element that waits to be written.
struct ResourceFile::Staged
{
    QString tag;
    Placement placement;
    QByteArray bytes; ///< Null when the element is written by @p writer, as it is large.
    ContentWriter writer;
    bool isMatched = false;
};

/// What is known of one resource file: its pieces as they were last read or written, and the elements
/// that wait to replace some of them.
struct ResourceFile::Holding
{
    explicit Holding(const File& name, bool held = false) : file(name), isHeld(held) {}

    /// Reads the file afresh. One that is not there reads as new. Unless @p whole, a held file leaves its
    /// large elements in the file, which stays open, until their owners read them.
    Loaded load(bool whole = false)
    {
        isLoaded = false;
        content = ResourceFileContent();
        identity.reset();
        error.clear();
        opened.reset();

        auto kept = std::make_unique<QFile>(file);
        QFile& source = *kept;
        if (QString reason; !ResourceFile::openForReading(source, &reason)) {
            if (!isUsable(file)) {
                error = XmlError(file, ResourceFile::refusal(file));
                return Loaded::Failed;
            }
            error = XmlError(file, reason);
            if (QFileInfo::exists(file))
                return Loaded::Failed;
            isLoaded = true;
            return Loaded::Read;
        }

        struct stat status = {};
        if (::fstat(source.handle(), &status) == 0)
            identity = identityOf(status);
        const QByteArray read = source.readAll();
        const QByteArray bytes = inUtf8(read);
        if (bytes.isEmpty()) {
            isLoaded = true;
            return Loaded::Read;
        }

        std::optional<ResourceFileContent> split = ResourceFileContent::split(bytes);
        if (!split) {
            XmlReader reader(bytes);
            parsesToTheEnd(reader, documentDepth);
            error = reader.hasError() ? reader.xmlError(file) : XmlError(file, "The elements do not close.");
            return Loaded::Damaged;
        }
        content = std::move(*split);
        isLoaded = true;

        // Offsets in the file are those in the bytes only while they are the bytes that were read.
        if (isHeld && !whole && bytes.constData() == read.constData() &&
            content.leaveOnDisk(largeElementSize))
            opened = std::move(kept);
        return Loaded::Read;
    }

    /// Loads the file if need be; a damaged one is salvaged when the file is held.
    bool prepare()
    {
        if (isLoaded && isHeld)
            return true;
        const Loaded loaded = load();
        return loaded == Loaded::Read || (loaded == Loaded::Damaged && isHeld && salvageAndLoad());
    }

    bool salvageAndLoad() { return salvage(file) && load() == Loaded::Read; }

    void stage(Staged element)
    {
        std::erase_if(staged, [&](const Staged& other) { return other.tag == element.tag; });
        staged.push_back(std::move(element));
    }

    /// Writes what waits, in one replacement of the file.
    bool commit()
    {
        if (staged.empty())
            return true;
        if (!isUsable(file))
            return false;

        // Another instance that replaces the file while this one writes it has it read once more. One that
        // does so again and again is outlasted: the last round writes whatever comes.
        constexpr int rounds = 4;
        bool salvaged = false;
        for (int round = 0; round < rounds; ++round) {
            switch (_prepareToWrite()) {
            case Loaded::Read:
                if (const Outcome outcome = _writeStaged(round + 1 < rounds); outcome != Outcome::Aborted)
                    return outcome == Outcome::Written;
                continue;
            case Loaded::Damaged:
                if (!salvaged && salvageAndLoad()) {
                    salvaged = true;
                    continue;
                }
                return false;
            case Loaded::Failed:
                return false;
            }
        }
        return false;
    }

    /// Returns a device that reads the element @p tag, read again if it was let go; null when there is none.
    std::unique_ptr<QIODevice> element(const QString& tag, Piece*& piece, QByteArray& bytes)
    {
        piece = content.find(tag);
        if (piece && piece->isDropped && load() != Loaded::Read)
            return nullptr;
        piece = content.find(tag);
        if (piece && piece->isOnDisk && opened)
            return std::make_unique<PieceDevice>(opened->handle(), piece->offset, piece->length);

        bytes = piece ? piece->bytes : content.topTag() == tag ? content.whole() : QByteArray();
        if (bytes.isEmpty())
            return nullptr;
        auto buffer = std::make_unique<QBuffer>(&bytes);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }

    /// The owner has it now, and hands it back at the end.
    void letGo(Piece& piece)
    {
        piece.bytes.clear();
        piece.isDropped = true;
        piece.isOnDisk = false;
        if (std::ranges::none_of(content.pieces(), &Piece::isOnDisk))
            opened.reset();
        content.compact();
    }

    File file;
    bool isHeld;
    bool isLoaded = false;
    ResourceFileContent content;
    std::optional<Identity> identity;
    std::vector<Staged> staged;
    XmlError error;
    std::unique_ptr<QFile> opened;

private:
    Loaded _prepareToWrite()
    {
        // Another instance may have written the file since it was read: what it wrote stays.
        if (!isLoaded || currentIdentity(file) != identity || _needsDroppedPiece()) {
            const Loaded loaded = load(true);
            if (loaded == Loaded::Failed)
                fail(file, error.message());
            if (loaded != Loaded::Read)
                return loaded;
        }

        // A piece that was never read is checked first: it would be passed on damaged.
        return _checkPassedPieces() ? Loaded::Read : Loaded::Damaged;
    }

    /// Gives up, unless @p checked is false, when another program has replaced the file while it was written.
    Outcome _writeStaged(bool checked)
    {
        Layout layout = _layout();
        const QString topTag = _isOwnersOnly() ? XmlNames::resources : content.topTag();
        const QByteArray startTag = _isOwnersOnly() ? ResourceFileContent().startTag() : content.startTag();
        const Outcome outcome = save(file, [&](QSaveFile& target) {
            target.write(startTag);
            for (std::size_t i = 0; i < layout.pieces.size(); ++i)
                _write(layout.pieces[i], layout.writers[i], target);
            target.write("\n</" + topTag.toUtf8() + ">\n");
            if (!checked)
                return true;
            // The copy goes to the disk before the look, which takes long for a large file: nothing slow is
            // left between the look and the replacement. A failure is reported when the copy is committed.
            if (target.flush())
                static_cast<void>(::fdatasync(target.handle()));
            return currentIdentity(file) == identity;
        });
        if (outcome != Outcome::Written)
            return outcome;

        for (std::size_t i = 0; i < layout.pieces.size(); ++i)
            layout.pieces[i].isDropped = layout.writers[i] != nullptr;
        content.rebuild(topTag, startTag, std::move(layout.pieces));
        identity = currentIdentity(file);
        staged.clear();
        return Outcome::Written;
    }

    /// A file of an earlier version that is just one owner's element holds nothing else.
    [[nodiscard]] bool _isOwnersOnly() const
    {
        return std::ranges::any_of(staged,
                                   [&](const Staged& element) { return element.tag == content.topTag(); });
    }

    [[nodiscard]] Staged* _stagedFor(const Piece& piece)
    {
        for (Staged& element : staged) {
            if (!element.isMatched && !piece.tag.isEmpty() && element.tag == piece.tag)
                return &element;
        }
        return nullptr;
    }

    [[nodiscard]] bool _needsDroppedPiece()
    {
        for (Staged& element : staged)
            element.isMatched = false;
        bool needed = false;
        for (const Piece& piece : content.pieces()) {
            Staged* element = _stagedFor(piece);
            if (element)
                element->isMatched = true;
            needed = needed || (!element && (piece.isDropped || piece.isOnDisk));
        }
        return needed;
    }

    bool _checkPassedPieces()
    {
        for (Staged& element : staged)
            element.isMatched = false;
        for (Piece& piece : content.pieces()) {
            if (Staged* element = _stagedFor(piece))
                element->isMatched = true;
            else if (!_isOwnersOnly() && !ResourceFileContent::check(piece))
                return false;
        }
        return true;
    }

    /// The pieces to be written, in their order, and for each one that is large the writer that writes it.
    struct Layout
    {
        std::vector<Piece> pieces;
        std::vector<const ResourceFile::ContentWriter*> writers;
    };

    Layout _layout()
    {
        for (Staged& element : staged)
            element.isMatched = false;
        Layout layout;
        const auto add = [&](const Staged& element, const Piece& piece) {
            layout.pieces.push_back(piece);
            layout.writers.push_back(nullptr);
            if (!element.tag.isEmpty()) {
                layout.pieces.back() = {element.tag, element.bytes, true};
                if (element.bytes.isNull())
                    layout.writers.back() = &element.writer;
            }
        };

        if (!_isOwnersOnly()) {
            for (const Piece& piece : content.pieces()) {
                Staged* element = _stagedFor(piece);
                if (!element) {
                    add(Staged{}, piece);
                    continue;
                }
                element->isMatched = true;
                if (element->placement == ResourceFile::Placement::Same)
                    add(*element, {});
            }
        }
        for (const Staged& element : staged) {
            if (!element.isMatched && element.placement == ResourceFile::Placement::Same)
                add(element, {});
        }
        for (const Staged& element : staged) {
            if (element.placement == ResourceFile::Placement::Last)
                add(element, {});
        }
        return layout;
    }

    static void _write(const Piece& piece, const ResourceFile::ContentWriter* writer, QIODevice& target)
    {
        if (writer) {
            XmlWriter stream(&target, pieceDepth);
            stream.writeStartElement(piece.tag);
            (*writer)(stream);
            stream.writeEndElement();
            return;
        }
        target.write("\n ");
        target.write(piece.bytes);
    }
};

namespace {

std::map<QString, ResourceFile::Holding>& holdings()
{
    static std::map<QString, ResourceFile::Holding> instance;
    return instance;
}

} // namespace

QString ResourceFile::refusal(const File& file)
{
    const QString kind = strangeKind(file);
    return kind.isEmpty()
               ? QString()
               : QString("%1 leads to %2, not to a file: settings will not be kept").arg(file, kind);
}

bool ResourceFile::openForReading(QFile& file, QString* reason)
{
    const auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (const QString kind = strangeKind(file.fileName()); !kind.isEmpty())
        return refuse(file.fileName() + " is " + kind);

    // Opening a FIFO that took the file's place meanwhile would wait for a writer.
    const int descriptor =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refuse(qt_error_string(errno));

    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return refuse(file.fileName() + " is no regular file");
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return refuse(file.errorString());
}

ResourceFile::Holding* ResourceFile::_held() const
{
    const auto found = holdings().find(m_file);
    return found == holdings().end() ? nullptr : &found->second;
}

void ResourceFile::hold(const File& file)
{
    DebugOutput::trace(1, "ResourceFile::hold - ", file);
    if (const auto former = holdings().find(file); former != holdings().end()) {
        former->second.commit();
        holdings().erase(former);
    }
    if (!file.isEmpty())
        holdings().try_emplace(file, file, true).first->second.prepare();
}

bool ResourceFile::commit() const
{
    Holding* held = _held();
    return !held || held->commit();
}

bool ResourceFile::release()
{
    bool committed = true;
    for (auto& [name, holding] : holdings())
        committed = holding.commit() && committed;
    holdings().clear();
    return committed;
}

bool ResourceFile::contains(const QString& tag)
{
    Holding once(m_file);
    Holding& holding = _held() ? *_held() : once;
    m_error.clear();
    if (m_file.isEmpty() || !holding.prepare()) {
        m_error = holding.error;
        return false;
    }
    return holding.content.find(tag) || holding.content.topTag() == tag;
}

QDomElement ResourceFile::read(const QString& tag)
{
    QDomElement element;
    const auto readElement = [&](XmlReader& reader) { element = reader.readElement(); };
    return _read(tag, readElement, true) ? element : QDomElement();
}

bool ResourceFile::read(const QString& tag, const ContentReader& readContent)
{
    return _read(tag, readContent, false);
}

bool ResourceFile::_read(const QString& tag, const ContentReader& readContent, bool keep)
{
    DebugOutput::trace(1, "ResourceFile::read - ", tag, " from ", m_file);
    m_error.clear();
    if (m_file.isEmpty())
        return false;

    Holding once(m_file);
    Holding& holding = _held() ? *_held() : once;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!holding.prepare()) {
            m_error = holding.error;
            return false;
        }

        Piece* piece = nullptr;
        QByteArray bytes;
        const std::unique_ptr<QIODevice> device = holding.element(tag, piece, bytes);
        if (!device)
            return false;

        XmlReader reader(device.get());
        reader.readNextStartElement();
        readContent(reader);
        if (parsesToTheEnd(reader, pieceDepth)) {
            if (piece)
                piece->isChecked = true;
            if (piece && !keep && holding.isHeld)
                holding.letGo(*piece);
            return true;
        }

        m_error = reader.xmlError(m_file);
        if (!holding.isHeld || !holding.salvageAndLoad())
            return false;
    }
    return false;
}

bool ResourceFile::replace(const QDomElement& element)
{
    const auto writeContent = [&](XmlWriter& writer) { writer.writeContent(element); };
    return _replace({element.tagName(), Placement::Same, bytesOf(element.tagName(), writeContent), {}});
}

bool ResourceFile::replace(const QString& tag, const ContentWriter& writeContent, Placement placement)
{
    // Only what is large waits in its writer.
    if (placement == Placement::Same)
        return _replace({tag, placement, bytesOf(tag, writeContent), {}});
    return _replace({tag, placement, {}, writeContent});
}

bool ResourceFile::_replace(Staged element)
{
    DebugOutput::trace(1, "ResourceFile::replace - ", element.tag, " in ", m_file);
    if (m_file.isEmpty())
        return false;
    if (Holding* held = _held()) {
        held->stage(std::move(element));
        return true;
    }

    Holding once(m_file);
    once.stage(std::move(element));
    return once.commit();
}

bool ResourceFile::repair()
{
    Holding once(m_file);
    Holding& holding = _held() ? *_held() : once;
    switch (holding.load(true)) {
    case Loaded::Damaged:
        return holding.salvageAndLoad();
    case Loaded::Failed:
        return false;
    case Loaded::Read:
        break;
    }
    for (Piece& piece : holding.content.pieces()) {
        if (!ResourceFileContent::check(piece))
            return holding.salvageAndLoad();
    }
    return false;
}

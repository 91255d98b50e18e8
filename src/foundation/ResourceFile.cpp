#include "foundation/ResourceFile.h"

#include "foundation/DebugOutput.h"
#include "foundation/ResourceFileContent.h"
#include "foundation/ResourceFileReading.h"
#include "foundation/ResourceFileTroubles.h"
#include "foundation/ResourceFileWriting.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlSalvage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Piece = ResourceFileContent::Piece;
using Loaded = ResourceFileReading::Outcome;
using Outcome = ResourceFileWriting::Outcome;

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
    if (!refusal.isEmpty())
        ResourceFileTroubles::get().tell(refusal);
    return refusal.isEmpty();
}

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

/// Tells whether @p file holds just @p bytes.
bool holds(const File& file, const QByteArray& bytes)
{
    QFile other(file);
    return other.open(QIODevice::ReadOnly) && other.size() == bytes.size() && other.readAll() == bytes;
}

/// Keeps a copy of @p file, which holds the @p damaged bytes, beside it, unless one of the copies that are
/// there holds them already: another instance that found the file damaged at the same time may have kept it.
/// A copy is put in place whole, so what it holds can be compared.
bool keepDamagedCopy(const File& file, const QByteArray& damaged)
{
    const File base = File(file + ".damaged").expand();
    File copy = base;
    bool kept = false;
    for (int number = 0;; ++number) {
        const bool isTaken = copy.exists() || copy.isLink();
        if (!isTaken && QFile::copy(file, copy)) {
            kept = true;
            break;
        }
        if (!isTaken && !copy.exists())
            break;
        if (holds(copy, damaged)) {
            kept = true;
            break;
        }
        copy = File(base + u'_' + QString::number(number));
    }
    const QString message = kept ? "%1 is damaged, and is kept as %2"
                                 : "cannot write %1: it is damaged, and cannot be kept as %2";
    ResourceFileTroubles::get().tell(message.arg(file, copy));
    return kept;
}

/// Keeps a copy of @p file, and leaves in the file itself what is intact, unless the file is no longer the
/// version that was found @p damaged: another instance that found it damaged too may have salvaged it first.
void salvage(const File& file, const std::optional<ResourceFileReading::Identity>& damaged)
{
    QFile source(file);
    if (!isUsable(file) || !ResourceFile::openForReading(source) ||
        ResourceFileReading::identityOf(source.handle()) != damaged)
        return;

    const QByteArray bytes = source.readAll();
    ResourceFileWriting::save(file, [&](QSaveFile& target) {
        XmlWriter writer(&target);
        XmlSalvage::writeResources(ResourceFileReading::inUtf8(bytes), writer);
        // The copy waits until the file is known to be writable, or every start would make another, and
        // until the salvage is written, so that one that another instance put in place meanwhile is seen.
        return writer.finish() && ResourceFileReading::identityOf(file) == damaged &&
               keepDamagedCopy(file, bytes);
    });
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

/// The file that a write of @p info replaces: a new copy is made beside the file that a link leads to.
QString targetOf(const QFileInfo& info)
{
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

/// Tells at once when @p file could not be written, were it written now, and returns whether it could.
bool checkWritable(const File& file)
{
    // An existing file has to be writable, and its directory too, for the new copy.
    const QFileInfo info(file);
    const QString target = targetOf(info);
    const QString directory = QFileInfo(target).absolutePath();
    // The rights of the effective user count, as they do for writing.
    if (::faccessat(AT_FDCWD, QFile::encodeName(directory).constData(), W_OK | X_OK, AT_EACCESS) != 0 ||
        (info.exists() &&
         ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0)) {
        ResourceFileWriting::fail(file, qt_error_string(errno));
        return false;
    }
    return true;
}

/// Tells at once when the directory of @p file lacks the room for a new copy of it, as a full disk or an
/// exhausted quota would refuse it only when the file is written, at the end. Room is reserved in a file
/// that has no name, or loses it at once, so that nothing is left behind and the file itself is never
/// touched.
void checkRoom(const File& file)
{
    const QFileInfo info(file);
    const QString target = targetOf(info);
    const QByteArray directory = QFile::encodeName(QFileInfo(target).absolutePath());
    int descriptor = ::open(directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // Where such files are not known, a named one serves, removed as soon as it is made.
        QByteArray name = QFile::encodeName(target) + ".XXXXXX";
        descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor >= 0)
            ::unlink(name.constData());
    }
    const auto isFull = [] { return errno == ENOSPC || errno == EDQUOT || errno == EFBIG; };
    if (descriptor < 0) {
        if (isFull())
            ResourceFileWriting::fail(file, qt_error_string(errno));
        return;
    }

    // The content as it is now, and a block more for what it may gain. Reserving writes no content, so a
    // large file costs little; where the file system cannot reserve, nothing is known and nothing is told.
    constexpr off_t slack = 4096;
    const off_t room = (info.exists() ? info.size() : 0) + slack;
    int reserved = 0;
    do
        reserved = ::fallocate(descriptor, 0, 0, room);
    while (reserved != 0 && errno == EINTR);
    if (reserved != 0 && isFull())
        ResourceFileWriting::fail(file, qt_error_string(errno));
    ::close(descriptor);
}

} // namespace

/// An element that waits to be written.
struct ResourceFile::Staged
{
    QString tag;
    Placement placement;
    QByteArray bytes; ///< Null when the element is written by @p writer, as it is large.
    ContentWriter writer;
    bool isMatched = false;
};

/// What is known of one resource file: its reading, and the elements that wait to replace some of its
/// pieces. A held file is read again whenever it has changed since it was read or written. While a worker
/// thread writes it, nothing else touches the holding: whoever comes next waits for that write (finish()).
struct ResourceFile::Holding
{
    explicit Holding(const File& name, bool held = false) : file(name), isHeld(held) {}
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding()
    {
        // A running thread must not be destroyed.
        if (m_writer)
            m_writer->wait();
    }

    Loaded load()
    {
        isUsable(file);
        return reading.load(file);
    }

    /// Loads the file if need be; a damaged one is salvaged when the file is held.
    bool prepare()
    {
        if (isHeld && reading.isCurrent(file))
            return true;
        const Loaded loaded = load();
        return loaded == Loaded::Read || (loaded == Loaded::Damaged && isHeld && salvageAndLoad());
    }

    /// What another instance salvaged meanwhile is read as it is.
    bool salvageAndLoad()
    {
        salvage(file, reading.identity());
        return load() == Loaded::Read;
    }

    void stage(Staged element)
    {
        std::erase_if(staged, [&](const Staged& other) { return other.tag == element.tag; });
        staged.push_back(std::move(element));
    }

    /// Writes what waits, in one replacement of the file.
    bool commit()
    {
        finish();
        return _commit();
    }

    /// Begins commit() on a worker thread. Returns false when the file is known at once not to be writable.
    bool commitInBackground()
    {
        finish();
        if (staged.empty())
            return true;
        if (!isUsable(file) || !checkWritable(file))
            return false;
        m_writer.reset(QThread::create([this] { _commit(); }));
        m_writer->start();
        return true;
    }

    /// Waits for the write in flight, if any, and tells what it found. What it failed to write still waits.
    void finish()
    {
        if (!m_writer)
            return;
        m_writer->wait();
        m_writer.reset();
        ResourceFileTroubles::get().flush();
    }

    /// Returns a device that reads the element @p tag, read again if it was let go; null when there is none.
    std::unique_ptr<QIODevice> element(const QString& tag, Piece*& piece, QByteArray& bytes)
    {
        piece = reading.content().find(tag);
        if (piece && piece->isDropped && load() != Loaded::Read)
            return nullptr;
        piece = reading.content().find(tag);
        if (!piece && reading.content().topTag() != tag)
            return nullptr;
        return reading.open(piece, bytes);
    }

    File file;
    bool isHeld;
    ResourceFileReading reading;
    std::vector<Staged> staged;

private:
    bool _commit()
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

    Loaded _prepareToWrite()
    {
        // Another instance may have written the file since it was read: what it wrote stays.
        if (!reading.isCurrent(file) || _needsDroppedPiece()) {
            const Loaded loaded = load();
            if (loaded == Loaded::Failed)
                ResourceFileWriting::fail(file, reading.error().message());
            if (loaded != Loaded::Read)
                return loaded;
        }

        // A piece that was never read is checked first: it would be passed on damaged.
        return _checkPassedPieces() ? Loaded::Read : Loaded::Damaged;
    }

    /// Gives up, unless @p checked is false, when another program has replaced the file while it was written.
    Outcome _writeStaged(bool checked)
    {
        ResourceFileWriting writing(file, reading);
        _layOut(writing);
        const QString topTag = _isOwnersOnly() ? XmlNames::resources : reading.content().topTag();
        const QByteArray startTag =
            _isOwnersOnly() ? ResourceFileContent().startTag() : reading.content().startTag();
        const Outcome outcome = writing.write(topTag, startTag, checked);
        if (outcome == Outcome::Written)
            staged.clear();
        return outcome;
    }

    /// A file of an earlier version that is just one owner's element holds nothing else.
    [[nodiscard]] bool _isOwnersOnly() const
    {
        return std::ranges::any_of(
            staged, [&](const Staged& element) { return element.tag == reading.content().topTag(); });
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
        for (const Piece& piece : reading.content().pieces()) {
            Staged* element = _stagedFor(piece);
            if (element)
                element->isMatched = true;
            needed = needed || (!element && piece.isDropped);
        }
        return needed;
    }

    bool _checkPassedPieces()
    {
        for (Staged& element : staged)
            element.isMatched = false;
        for (Piece& piece : reading.content().pieces()) {
            if (Staged* element = _stagedFor(piece))
                element->isMatched = true;
            else if (!_isOwnersOnly() && !reading.check(piece))
                return false;
        }
        return true;
    }

    /// Hands the pieces to be written to @p writing, in their order, and for each one that is large the
    /// writer that writes it.
    void _layOut(ResourceFileWriting& writing)
    {
        for (Staged& element : staged)
            element.isMatched = false;
        const auto add = [&](const Staged& element) {
            if (element.bytes.isNull())
                writing.add({element.tag, {}, true}, &element.writer);
            else
                writing.add({element.tag, element.bytes, true});
        };

        if (!_isOwnersOnly()) {
            for (const Piece& piece : reading.content().pieces()) {
                Staged* element = _stagedFor(piece);
                if (!element) {
                    writing.add(piece);
                    continue;
                }
                element->isMatched = true;
                if (element->placement == ResourceFile::Placement::Same)
                    add(*element);
            }
        }
        for (const Staged& element : staged) {
            if (!element.isMatched && element.placement == ResourceFile::Placement::Same)
                add(element);
        }
        for (const Staged& element : staged) {
            if (element.placement == ResourceFile::Placement::Last)
                add(element);
        }
    }

    std::unique_ptr<QThread> m_writer;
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
    if (found == holdings().end())
        return nullptr;
    found->second.finish();
    return &found->second;
}

void ResourceFile::hold(const File& file)
{
    DebugOutput::trace(1, "ResourceFile::hold - ", file);
    if (const auto former = holdings().find(file); former != holdings().end()) {
        former->second.commit();
        holdings().erase(former);
    }
    if (file.isEmpty())
        return;

    // A new start tells what it finds anew, as soon as it finds it.
    ResourceFileTroubles::get().clear();
    holdings().try_emplace(file, file, true).first->second.prepare();
    if (isUsable(file) && checkWritable(file))
        checkRoom(file);
}

bool ResourceFile::commit() const
{
    Holding* held = _held();
    return !held || held->commit();
}

bool ResourceFile::commitInBackground() const
{
    Holding* held = _held();
    return held ? held->commitInBackground() : commit();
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
        m_error = holding.reading.error();
        return false;
    }
    return holding.reading.content().find(tag) || holding.reading.content().topTag() == tag;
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
            m_error = holding.reading.error();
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
                holding.reading.letGo(*piece);
            return true;
        }

        // A file written over in place meanwhile is read again, not taken for damaged.
        m_error = reader.xmlError(m_file);
        if (holding.isHeld && !holding.reading.isCurrent(m_file))
            continue;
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
    switch (holding.load()) {
    case Loaded::Damaged:
        return holding.salvageAndLoad();
    case Loaded::Failed:
        return false;
    case Loaded::Read:
        break;
    }
    for (Piece& piece : holding.reading.content().pieces()) {
        if (!holding.reading.check(piece))
            return holding.salvageAndLoad();
    }
    return false;
}

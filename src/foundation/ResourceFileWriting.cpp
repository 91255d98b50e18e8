#include "foundation/ResourceFileWriting.h"

#include "foundation/ResourceFileTroubles.h"
#include "foundation/XmlWriter.h"

#include <QSaveFile>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// Where a writer stands on the start tag of an element under the top element.
constexpr int pieceDepth = 1;

/// Opens for reading what @p descriptor, which may be open for writing only, leads to.
std::unique_ptr<QFile> reopened(int descriptor)
{
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(descriptor);
    const int opened = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    // It is read later on whichever thread reads the file, as it belongs to none.
    file->moveToThread(nullptr);
    if (file->open(opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return file;
    ::close(opened);
    return nullptr;
}

} // namespace

ResourceFileWriting::Outcome ResourceFileWriting::fail(const QString& file, const QString& reason)
{
    ResourceFileTroubles::get().tell(
        QString("%1 cannot be written (%2): settings will not be kept").arg(file, reason),
        ResourceFileTroubles::writing(file));
    return Outcome::Failed;
}

ResourceFileWriting::Outcome ResourceFileWriting::save(const File& file,
                                                       const std::function<bool(QSaveFile&)>& write)
{
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly))
        return fail(target.fileName(), target.errorString());
    if (!write(target))
        return Outcome::Aborted;

    // Left to itself, commit() would not notice that the last block found no room.
    if (target.error() == QFileDevice::NoError && target.flush()) {
        if (!target.commit())
            return fail(target.fileName(), target.errorString());
        ResourceFileTroubles::get().forget(ResourceFileTroubles::writing(file));
        return Outcome::Written;
    }

    // Qt gives no reason for a block that fitted in part; trying to go on brings one.
    target.write("\n");
    target.flush();
    return fail(target.fileName(), target.errorString());
}

void ResourceFileWriting::add(const Piece& piece, const ContentWriter* writer)
{
    m_pieces.push_back(piece);
    m_writers.push_back(writer);
}

ResourceFileWriting::Outcome ResourceFileWriting::write(const QString& topTag, const QByteArray& startTag,
                                                        bool checked)
{
    const Outcome outcome =
        save(m_file, [&](QSaveFile& target) { return _write(target, topTag, startTag, checked); });
    if (outcome != Outcome::Written)
        return outcome;

    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        m_pieces[i].isOnDisk = m_writers[i] || m_pieces[i].isOnDisk;
    m_reading.adopt(topTag, startTag, std::move(m_pieces), std::move(m_written), m_identity);
    return Outcome::Written;
}

bool ResourceFileWriting::_write(QSaveFile& target, const QString& topTag, const QByteArray& startTag,
                                 bool checked)
{
    target.write(startTag);
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        Piece& piece = m_pieces[i];
        if (const ContentWriter* writer = m_writers[i]) {
            // The writer begins its own line; where the element starts is found once it is written.
            piece.offset = target.pos();
            XmlWriter stream(&target, pieceDepth);
            stream.writeStartElement(piece.tag);
            (*writer)(stream);
            stream.writeEndElement();
            piece.length = target.pos() - piece.offset;
            continue;
        }
        target.write("\n ");
        const qint64 offset = target.pos();
        if (!m_reading.copy(piece, target))
            return false;
        piece.offset = offset;
    }
    target.write("\n</" + topTag.toUtf8() + ">\n");
    if (!target.flush())
        return true; // The failure is told when the copy is committed.

    m_written = reopened(target.handle());
    m_identity = ResourceFileReading::identityOf(target.handle());
    if (m_written && !_locate(*m_written))
        m_written.reset();
    if (!checked)
        return true;

    // The copy goes to the disk before the look, which takes long for a large file: nothing slow is left
    // between the look and the replacement. What was copied from the file must still be what was read.
    static_cast<void>(::fdatasync(target.handle()));
    return m_reading.isCurrent(m_file);
}

bool ResourceFileWriting::_locate(const QFile& written)
{
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        if (!m_writers[i])
            continue;
        Piece& piece = m_pieces[i];
        std::array<char, 8> start{};
        const ssize_t got = ::pread(written.handle(), start.data(), start.size(), piece.offset);
        const auto* found = std::find(start.begin(), start.begin() + std::max<ssize_t>(got, 0), '<');
        if (found == start.begin() + std::max<ssize_t>(got, 0))
            return false;
        const qint64 skipped = found - start.begin();
        piece.offset += skipped;
        piece.length -= skipped;
        piece.isChecked = true;
    }
    return true;
}

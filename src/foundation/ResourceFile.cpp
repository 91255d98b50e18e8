#include "foundation/ResourceFile.h"

#include "foundation/Console.h"
#include "foundation/DebugOutput.h"
#include "foundation/XmlNames.h"
#include "foundation/XmlSalvage.h"

#include <QSaveFile>
#include <QSet>

#include <cerrno>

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

/// The element that is to go into the file.
struct Replacement
{
    void writeTo(XmlWriter& writer) const
    {
        writer.writeStartElement(tag);
        writeContent(writer);
        writer.writeEndElement();
    }

    const QString& tag;
    const ResourceFile::ContentWriter& writeContent;
    ResourceFile::Placement placement;
};

enum class Outcome
{
    Written,
    Failed,
    SourceDamaged
};

/// Where a reader stands before the top element, which does not count towards its depth.
constexpr int documentDepth = -1;

/// Tells whether all the rest is well-formed, and nested no deeper than a reader can follow from @p depth.
bool parsesToTheEnd(XmlReader& reader, int depth = 0)
{
    while (!reader.atEnd()) {
        if (!reader.readThrough(depth))
            return false;
    }
    return !reader.hasError();
}

/// Moves @p reader to the start tag of the element @p tag.
bool seek(XmlReader& reader, const QString& tag)
{
    // Files of earlier versions have the element as their top one, or under a top one of another name.
    if (!reader.readNextStartElement())
        return false;
    while (reader.qualifiedName() != tag) {
        if (!reader.readNextStartElement())
            return false;
        if (reader.qualifiedName() != tag)
            reader.skipCurrentElement();
    }
    return !reader.hasError();
}

/// Copies a resource file with @p replacement put in. Returns false when @p source is none, or is damaged.
bool merge(QIODevice& source, const Replacement& replacement, XmlWriter& writer)
{
    XmlReader reader(&source);
    if (!reader.readNextStartElement())
        return false;

    // A file of an earlier version that is just the element holds nothing else.
    if (reader.qualifiedName() == replacement.tag) {
        if (!parsesToTheEnd(reader))
            return false;
        writer.writeStartElement(XmlNames::resources);
        replacement.writeTo(writer);
        return true;
    }
    writer.copyStartElement(reader);

    bool replaced = false;
    while (!reader.atEnd() && reader.readNext() != XmlReader::EndElement) {
        if (reader.isComment()) {
            writer.copyComment(reader);
        } else if (reader.isStartElement() && reader.qualifiedName() == replacement.tag && !replaced) {
            reader.skipCurrentElement();
            replaced = replacement.placement == ResourceFile::Placement::Same;
            if (replaced)
                replacement.writeTo(writer);
        } else if (reader.isStartElement()) {
            writer.copyElement(reader);
        }
    }

    if (!parsesToTheEnd(reader))
        return false;
    if (!replaced)
        replacement.writeTo(writer);
    return true;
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

/// Replaces @p file with what @p write writes, unless that returns false because the old content is damaged.
Outcome save(const File& file, const std::function<bool(XmlWriter&)>& write)
{
    QSaveFile target(file);
    if (!isUsable(file))
        return Outcome::Failed;
    if (!target.open(QIODevice::WriteOnly))
        return fail(target);

    XmlWriter writer(&target);
    if (!write(writer))
        return Outcome::SourceDamaged;

    // Left to itself, commit() would not notice that the last block found no room.
    if (writer.finish() && target.flush())
        return target.commit() ? Outcome::Written : fail(target);

    // Qt gives no reason for a block that fitted in part; trying to go on brings one.
    target.write("\n");
    target.flush();
    return fail(target);
}

Outcome rewrite(const File& file, const Replacement& replacement)
{
    if (file.fileSize() <= 0) {
        return save(file, [&](XmlWriter& writer) {
            writer.writeStartElement(XmlNames::resources);
            replacement.writeTo(writer);
            return true;
        });
    }

    QFile source(file);
    if (QString reason; !ResourceFile::openForReading(source, &reason))
        return isUsable(file) ? fail(file, reason) : Outcome::Failed;
    return save(file, [&](XmlWriter& writer) { return merge(source, replacement, writer); });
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

bool isIllFormed(const File& file)
{
    QFile source(file);
    if (!ResourceFile::openForReading(source) || source.size() == 0)
        return false;

    XmlReader reader(&source);
    return !parsesToTheEnd(reader, documentDepth);
}

/// Keeps a copy of @p file, and leaves in the file itself what is intact; nothing, if it is no resource file.
bool salvage(const File& file)
{
    QFile source(file);
    if (!ResourceFile::openForReading(source))
        return false;

    // The copy waits until the file is known to be writable, or every start would make another.
    const Outcome outcome = save(file, [&](XmlWriter& writer) {
        if (!keepDamagedCopy(file))
            return false;
        XmlSalvage::writeResources(isIllFormed(file) ? source.readAll() : QByteArray(), writer);
        return true;
    });
    return outcome == Outcome::Written;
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

bool ResourceFile::contains(const QString& tag)
{
    return read(tag, [](XmlReader&) {});
}

QDomElement ResourceFile::read(const QString& tag)
{
    QDomElement element;
    return read(tag, [&](XmlReader& reader) { element = reader.readElement(); }) ? element : QDomElement();
}

bool ResourceFile::read(const QString& tag, const ContentReader& readContent)
{
    DebugOutput::trace(1, "ResourceFile::read - ", tag, " from ", m_file);
    m_error.clear();
    if (m_file.isEmpty())
        return false;

    QFile source(m_file);
    if (QString reason; !openForReading(source, &reason)) {
        m_error = XmlError(m_file, isUsable(m_file) ? reason : refusal(m_file));
        return false;
    }

    XmlReader reader(&source);
    const bool found = seek(reader, tag);
    if (found)
        readContent(reader);

    if (!parsesToTheEnd(reader)) {
        m_error = reader.xmlError(m_file);
        return false;
    }
    return found;
}

bool ResourceFile::replace(const QDomElement& element)
{
    return replace(element.tagName(), [&](XmlWriter& writer) { writer.writeContent(element); });
}

bool ResourceFile::replace(const QString& tag, const ContentWriter& writeContent, Placement placement)
{
    DebugOutput::trace(1, "ResourceFile::replace - ", tag, " in ", m_file);
    if (m_file.isEmpty())
        return false;

    const Replacement replacement{tag, writeContent, placement};
    Outcome outcome = rewrite(m_file, replacement);
    if (outcome == Outcome::SourceDamaged && salvage(m_file))
        outcome = rewrite(m_file, replacement);
    return outcome == Outcome::Written;
}

bool ResourceFile::repair()
{
    return isIllFormed(m_file) && salvage(m_file);
}

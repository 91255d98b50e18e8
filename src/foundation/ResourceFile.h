#pragma once

#include "foundation/File.h"
#include "foundation/XmlError.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"

#include <QDomElement>

#include <functional>

/// An XML file in which several owners each keep one element under the top element "Resources".
///
/// It hands out one element and replaces one; those of the others pass through as the bytes they were
/// read as, never parsed into a document. The program holds its file, so that it is read once at start
/// and replaced once at quit. The file is replaced as a whole or not at all, keeps its permissions, and stays
/// a link if it is one; a link is followed only to a regular file or to nothing yet. A file whose top element
/// has another name keeps it. One that is damaged is first copied to its name followed by ".damaged"; what is
/// intact in it stays.
class ResourceFile
{
public:
    /// Is called with the reader on the element's start tag, to read its children.
    using ContentReader = std::function<void(XmlReader&)>;

    /// Is called after the element's start tag, to write its attributes and children.
    using ContentWriter = std::function<void(XmlWriter&)>;

    /// Where an element goes that replaces another.
    enum class Placement
    {
        Same,
        Last ///< For what is large and can be had again: a file that is cut short then loses nothing else,
             ///< and a held file is written without a copy of it.
    };

    explicit ResourceFile(const File& file) : m_file(file) {}

    /// Reads the file once, and serves every later read of it from that reading, until the file changes
    /// (another program wrote it, in its place or over it): then it is read again. Replacements wait for
    /// commit(). The elements that are read as a stream are to be handed back at the end. For the program's
    /// own file, from start to quit; one that could not be written is told at once.
    static void hold(const File& file);

    /// Writes what was handed over while the file is held, in one replacement: for a file that is not
    /// held, each replacement is one. If another program wrote the file meanwhile, even while this one wrote
    /// it, it is read once more, so that its elements stay. What nobody handed over is copied from the file,
    /// never read into memory. Returns true, too, when nothing waits.
    bool commit() const;

    /// The same on a worker thread for a held file, so that the caller waits for no more than what it handed
    /// over; every later use of the file waits for that write, and what it could not write waits for the next
    /// commit. Returns false only when the file is known at once not to be writable.
    bool commitInBackground() const;

    /// Commits every held file, and stops holding it.
    static bool release();

    /// Tells whether the file holds an element @p tag.
    [[nodiscard]] bool contains(const QString& tag);

    /// Returns the element @p tag; null when there is none or the file does not parse. The result needs
    /// neither this object nor a document to be kept alive.
    [[nodiscard]] QDomElement read(const QString& tag);

    /// Streams a large element. Returns false when there is none or the file does not parse; as that may
    /// only show afterwards, use what @p readContent gathered only when the result is true. A held file that
    /// turns out damaged is salvaged, and read again.
    bool read(const QString& tag, const ContentReader& readContent);

    /// Returns why the last read could not open or parse the file.
    [[nodiscard]] const XmlError& error() const { return m_error; }

    /// Puts @p element, made by any document, in place of the one with its tag, or else last. A failure
    /// leaves the file as it was and is told once (ResourceFileTroubles). While the file is held this waits
    /// for commit().
    bool replace(const QDomElement& element);

    /// The same for a large element, which is written piece by piece. @p writeContent is called a
    /// second time, and must write the same, when the file turns out to be damaged. For an element placed
    /// last while the file is held, it is called at the commit, so it must hold what it writes.
    bool replace(const QString& tag, const ContentWriter& writeContent,
                 Placement placement = Placement::Same);

    /// Makes a file that does not parse readable again. Returns whether it has done so.
    bool repair();

    /// Says why @p file is not used, when it leads to something other than a regular file or nothing yet:
    /// it is then neither read nor written, and the first attempt says so (ResourceFileTroubles).
    [[nodiscard]] static QString refusal(const File& file);

    /// Opens @p file for reading when it is a regular file, without ever waiting for a FIFO or a device.
    /// Returns false, with the @p reason, otherwise.
    static bool openForReading(QFile& file, QString* reason = nullptr);

    struct Holding;
    struct Staged;

private:
    /// Returns the holding of the file, once a write in flight has ended; null when the file is not held.
    [[nodiscard]] Holding* _held() const;
    bool _read(const QString& tag, const ContentReader& readContent, bool keep);
    bool _replace(Staged element);

    File m_file;
    XmlError m_error;
};

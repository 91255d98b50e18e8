/*
 * Drives ResourceFile and XmlMigration against real files, and compares the bytes, file names and
 * messages that result. Each test makes a ScratchDirectory, writes a file there, changes it
 * through one or more ResourceFile objects for the same path, and reads it back raw.
 * ResourceFile::hold() and release() are static, so a test that holds a file must release it on
 * every way out, or the next test would inherit it. Tests that may kill, block or restrict the
 * process do so in a forked child and judge its exit status. Watch counts openings and renames
 * through inotify where the point is how often the file is touched.
 */
#include "CapturedOutput.h"
#include "ScratchDirectory.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/ResourceFileTroubles.h"
#include "foundation/XmlMigration.h"
#include "support/FullDisk.h"

#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Makes at @p path a node of the kind that @p mode names. Returns errno when it cannot.
int makeNode(const File& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (S_ISDIR(mode))
        return mkdir(name, 0700) == 0 ? 0 : errno;
    if (S_ISFIFO(mode))
        return mkfifo(name, 0600) == 0 ? 0 : errno;
    // Making a device node usually takes privileges, so EPERM is an expected answer here, which
    // the caller turns into a skipped test.
    if (S_ISCHR(mode))
        return mknod(name, S_IFCHR | 0600, makedev(1, 3)) == 0 ? 0 : errno;

    // What is left is a socket, and a Unix socket gets its node in the file system by being bound.
    // The node outlives the descriptor, so the listener can be closed at once.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, name, sizeof(address.sun_path));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Taken before close(), which may set errno itself.
    const int error = bound ? 0 : errno;
    close(listener);
    return error;
}

/// Counts how often the files of a directory are opened, and how often one is put in another's place.
class Watch
{
public:
    // Without IN_NONBLOCK the last read in take() would wait for further events instead of ending
    // the loop.
    explicit Watch(const QString& directory) : m_descriptor(inotify_init1(IN_NONBLOCK))
    {
        // Closing is watched too, or the kernel would fold two openings into one.
        inotify_add_watch(m_descriptor, QFile::encodeName(directory), IN_OPEN | IN_CLOSE | IN_MOVED_TO);
    }
    ~Watch() { close(m_descriptor); }
    // A copy would close the same descriptor a second time.
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    /// Returns the openings and the replacements of @p name since the last call.
    [[nodiscard]] QPair<int, int> take(const QString& name) const
    {
        // The pair starts at zero: first counts the openings, second the files moved onto the
        // name.
        QPair<int, int> counts;
        // The events are read in place through a cast pointer, so the buffer needs the alignment
        // of inotify_event.
        alignas(inotify_event) std::array<char, 1 << 14> buffer{};
        // One read returns as many whole events as fit. The loop goes on until the queue is empty,
        // when read() gives -1, so that the next take() starts from nothing.
        for (ssize_t size = 0; (size = ::read(m_descriptor, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                // An event about the directory itself carries no name and has len 0. A file
                // written under another name and then renamed to this one counts here for the
                // rename alone.
                if (event->len > 0 && name == event->name) {
                    counts.first += (event->mask & IN_OPEN) != 0;
                    counts.second += (event->mask & IN_MOVED_TO) != 0;
                }
                // Events vary in size: len covers the name with its zero padding, and has to be
                // added to the fixed part to reach the next event.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    int m_descriptor;
};

// Returns the type bits of the node itself, as lstat() does not follow a link, or 0 when there is
// no such node.
mode_t kindOf(const File& path)
{
    struct stat status = {};
    return lstat(QFile::encodeName(path), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Goes through a new ResourceFile each time, so what a test sees afterwards comes from the file or
// from the state that hold() shares, not from one object's members.
bool replaceText(const File& file, const QString& tag, const QString& text)
{
    return ResourceFile(file).replace(tag, [&](XmlWriter& writer) { writer.writeCharacters(text); });
}

} // namespace

/// The resource file, and the migration of older files into it.
class ResourceFileTest : public QObject
{
    Q_OBJECT

private slots:
    void replacesOneElementAndKeepsTheOthers()
    {
        // Full of things that a parse and rewrite would lose or alter: a comment, character
        // references, the order of attributes, a blank text and an empty element. The comparison
        // below is by bytes, so they must be passed through untouched.
        const QByteArray before = "<Resources version=\"2\">\n"
                                  " <!-- by hand -->\n"
                                  " <First>old</First>\n"
                                  " <Other z=\"&lt;&#10;\" a=\"é\">\n"
                                  "  <Last>nested &amp;&#13;</Last>\n"
                                  "  <Blank> </Blank>\n"
                                  "  <Empty/>\n"
                                  "  <Value>4<!-- was 2 --></Value>\n"
                                  " </Other>\n"
                                  "</Resources>\n";
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", before);
        // Last exists, but inside Other. Only children of the top element count, which is why
        // replacing Last below adds a new element at the end and leaves the nested one alone.
        QVERIFY(!ResourceFile(file).contains("Last"));

        QVERIFY(replaceText(file, "First", "new"));
        QVERIFY(replaceText(file, "Last", "added"));

        QByteArray after = before;
        // Both search strings occur once in the text, so these two edits are the whole difference
        // allowed.
        after.replace("old", "new").replace("</Resources>", " <Last>added</Last>\n</Resources>");
        QCOMPARE(scratch.read("rc"), after);
        QCOMPARE(ResourceFile(file).read("Last").text(), "added");
        QCOMPARE(ResourceFile(file).read("Other").elementsByTagName("Blank").at(0).toElement().text(), " ");
        // Neither a temporary file nor a copy of a damaged one may stay behind.
        QCOMPARE(scratch.names(), QStringList{"rc"});
    }

    // Supplies the rows for the test of the same name without _data. QtTest runs that test once
    // for each row, and QTEST compares a result with the named column of the current row.
    void whatIsWrittenCanBeRead_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("white space") << " a\r\n\tb "
                                     << " a\r\n\tb ";
        QTest::newRow("markup") << "]]><&\"'"
                                << "]]><&\"'";
        QTest::newRow("beyond 16 bits") << "é😀"
                                        << "é😀";
        // XML 1.0 has no way to write these characters, not even as references, so each one turns
        // into U+FFFD: escape, zero and form feed give three. The zero is added as a QChar because
        // a literal would end there.
        QTest::newRow("control characters") << QString("a\x1b") + QChar(0) + "\fb"
                                            << "a\uFFFD\uFFFD\uFFFDb";
        // A surrogate without its partner and U+FFFF are no XML characters either, and each is
        // replaced by one U+FFFD while the letters around them stay.
        QTest::newRow("no characters")
            << QString("a") + QChar(0xd800) + 'b' + QChar(0xffff) << "a\uFFFDb\uFFFD";
    }

    void whatIsWrittenCanBeRead()
    {
        QFETCH(QString, written);
        const ScratchDirectory scratch;
        ResourceFile resources(scratch / "rc");

        QDomDocument document;
        QDomElement element = document.createElement("Note");
        // The same string goes into an attribute and a text, since a reader treats them
        // differently: unescaped line breaks and tabs in an attribute would come back as spaces.
        element.setAttribute("title", written);
        element.appendChild(document.createTextNode(written));
        QVERIFY(resources.replace(element));
        // A second write copies the note from the file, so the values checked below have survived
        // being written and being passed through.
        QVERIFY(replaceText(scratch / "rc", "Later", "passes the note through"));

        QTEST(resources.read("Note").text(), "read");
        QTEST(resources.read("Note").attribute("title"), "read");
    }

    void streamsRecords()
    {
        constexpr int recordCount = 10'000;
        const ScratchDirectory scratch;
        ResourceFile resources(scratch / "rc");
        QVERIFY(resources.replace("Cache", [](XmlWriter& writer) {
            for (int i = 0; i < recordCount; ++i)
                writer.writeTextElement("Record", QString::number(i));
        }));
        QVERIFY(replaceText(scratch / "rc", "Later", "passes the cache through"));

        // Counts up only while each record holds the next number, so reaching recordCount shows
        // that none is missing, repeated or out of order.
        int next = 0;
        QVERIFY(resources.read("Cache", [&](XmlReader& reader) {
            while (reader.readNextStartElement() && reader.readElement().text().toInt() == next)
                ++next;
        }));
        QCOMPARE(next, recordCount);
    }

    // Indenting passed-through elements by their depth would add spaces that grow with the square
    // of the depth. The nested tags must come out as the same unbroken run of bytes.
    void deepNestingDoesNotSwellTheFile()
    {
        const int depth = XmlReader::maximumDepth;
        const QByteArray deep = QByteArray("<B>").repeated(depth) + "b" + QByteArray("</B>").repeated(depth);
        const ScratchDirectory scratch;
        QVERIFY(replaceText(scratch.write("rc", "<Resources>" + deep + "</Resources>"), "A", "new"));
        QVERIFY(scratch.read("rc").contains(deep));
    }

    void survivesAFailedWrite_data()
    {
        // The smaller text can wait in a buffer until the end, so the failure shows when that is
        // flushed. The larger one fails while content is still being produced. Both paths have to
        // report the error and leave the old file.
        QTest::addColumn<int>("size");
        QTest::newRow("fails at the last flush") << 2'000;
        QTest::newRow("fails on the way") << 200'000;
    }

    void survivesAFailedWrite()
    {
        QFETCH(int, size);
        const QByteArray content = "<Resources><Options>a</Options><Cache>b</Cache><FileList/></Resources>";
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", content);

        // Starts as true so that the check below cannot pass unless the lambda has stored a
        // failure.
        bool written = true;
        const QString complaint = outputOf(
            [&] {
                // Lives in the lambda alone, so that nothing but this write is made under the
                // limit. The expected error is EFBIG, which a write beyond a file size limit
                // gives.
                const FullDisk disk(1'000);
                written = replaceText(file, "Cache", QString(size, u'x'));
            },
            stderr);

        QVERIFY(!written);
        QVERIFY2(complaint.contains(file + " cannot be written (" + qt_error_string(EFBIG) + ")"),
                 qPrintable(complaint));
        // The old content is complete, so the new one cannot have been written over it; the list
        // of names shows that the unfinished file was removed too.
        QCOMPARE(scratch.read("rc"), content);
        QCOMPARE(scratch.names(), QStringList{"rc"});
    }

    void aHeldFileThatCannotBeWrittenIsToldOnce_data()
    {
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("on this thread") << false;
        QTest::newRow("on another one") << true;
    }

    void aHeldFileThatCannotBeWrittenIsToldOnce()
    {
        QFETCH(bool, inBackground);
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", "<Resources><Options>a</Options></Resources>");
        QStringList told;
        // As the receiver it ties the connection to this scope and this thread. It is declared
        // after told, so it is destroyed first and the slot cannot run on a list that is gone.
        const QObject context;
        connect(&ResourceFileTroubles::get(), &ResourceFileTroubles::troubleFound, &context,
                [&](const QString& message) { told << message; });
        ResourceFile::hold(file);
        // QVERIFY and QCOMPARE return from the function when they fail, so the release is left to
        // a guard. It runs even after the explicit release() below.
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        QCOMPARE(told, QStringList());

        // A full disk shows at the first write, which a quit tries twice. Another thread finds it only when
        // the file is written: it is told on this one once that write is over.
        QVERIFY(replaceText(file, "Options", QString(2'000, u'x')));
        const QString complaint = outputOf(
            [&] {
                const FullDisk disk(1'000);
                // A background commit returns true, as the failure is not known yet, while a
                // commit on this thread returns false. The release after it tries again and fails
                // in both rows. QVERIFY leaves just the lambda here, but the failure is still
                // recorded.
                QVERIFY(inBackground ? ResourceFile(file).commitInBackground()
                                     : !ResourceFile(file).commit());
                QVERIFY(!ResourceFile::release());
            },
            stderr);
        const QString expected = file + " cannot be written (" + qt_error_string(EFBIG) + ")";
        // Two attempts have failed by now, yet the signal came once and stderr holds the message
        // once.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(expected), qPrintable(told[0]));
        QCOMPARE(complaint.count(expected), 1);
    }

    void aHomeThatCannotBeWrittenIsToldAtStart_data()
    {
        QTest::addColumn<bool>("isFull");
        QTest::newRow("read-only") << false;
        QTest::newRow("full") << true;
    }

    void aHomeThatCannotBeWrittenIsToldAtStart()
    {
        QFETCH(const bool, isFull);
        const ScratchDirectory scratch;
        // The file gets a directory of its own, because it is the right to write in the directory
        // that the read-only row takes away.
        const File file = scratch.write("home/rc", "<Resources>" + QByteArray(2'000, ' ') + "</Resources>");
        QVERIFY(QFile::setPermissions(
            scratch / "home", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                  (isFull ? QFile::WriteOwner : QFile::Permissions())));
        // Changing the account cannot be undone, so it is done in a child.
        const pid_t child = fork();
        // The child leaves through _exit(), so that the destructors of this frame do not run in
        // both processes. Its status is 0 if one fitting message was told, 1 if not, and 2 if the
        // account could not be changed. The group is changed first, since the right to do so goes
        // with the user.
        if (child == 0) {
            // Another account, as root may write anywhere; a full disk leaves room for less than the file.
            if (!isFull && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                _exit(2);
            // Optional because the limit belongs to one of the rows, and yet must last until
            // hold() has returned.
            std::optional<FullDisk> disk;
            if (isFull)
                disk.emplace(1'000);
            // Nothing is replaced or committed: holding the file must be enough to find that it
            // cannot be written.
            ResourceFile::hold(file);
            const QStringList& told = ResourceFileTroubles::get().told();
            _exit(told.size() == 1 && told[0].startsWith(file + " cannot be written (") ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // The process dies inside the callback, after much of the new text was handed over. That the
    // old content is still whole shows that the file is exchanged only when the new one is
    // complete.
    void survivesBeingKilledWhileWriting()
    {
        const QByteArray content = "<Resources><Options>a</Options><Cache>b</Cache></Resources>";
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", content);

        const pid_t child = fork();
        if (child == 0) {
            ResourceFile(file).replace("Cache", [](XmlWriter& writer) {
                writer.writeCharacters(QString(200'000, u'x'));
                std::raise(SIGKILL);
            });
            // Reached only if the signal did not end the child; WIFSIGNALED is then false and the
            // test fails.
            _exit(0);
        }

        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        // The names in the directory are not compared, because a killed process has no chance to
        // tidy up.
        QCOMPARE(scratch.read("rc"), content);
    }

    void keepsACopyOfWhatItCannotUse_data()
    {
        // Column parses tells whether A can be read from the file as it is, and written is what
        // the file must hold after A was replaced.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QByteArray>("written");
        const QByteArray alone = "<Resources>\n <A>new</A>\n</Resources>\n";
        // A file can contain a whole A and still count as unusable: the first two rows do, and all
        // that remains after the write is the new element.
        QTest::newRow("cut short") << QByteArray("<Resources><A>old</A><B>") << false << alone;
        QTest::newRow("rubbish at the end")
            << QByteArray("<Resources><A>old</A></Resources><") << false << alone;
        QTest::newRow("no XML") << QByteArray("notes") << false << alone;

        // Well-formed: all but the record that is too deep stays, though nothing shows where lines begin.
        const int tooDeep = XmlReader::maximumDepth + 1;
        QTest::newRow("nested too deeply")
            << "<Resources><A>old</A><B>" + QByteArray("<B>").repeated(tooDeep) +
                   QByteArray("</B>").repeated(tooDeep) + "</B></Resources>"
            << false << QByteArray("<Resources>\n <A>new</A>\n <B/>\n</Resources>\n");

        // What is intact is read as the encoding that the file declares.
        const QByteArray salvaged = "<Resources>\n <A>new</A>\n <B>b\xc3\xa9</B>\n <C/>\n</Resources>\n";
        // The lone & spoils C alone, which stays as an empty element. The byte E9 of B is decoded
        // by the declared encoding and comes out as the two UTF-8 bytes C3 A9. A stands before the
        // damage, so it can be read without an error.
        QTest::newRow("in another encoding")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\n"
                          "<Resources>\n <A>old</A>\n <B>b\xe9</B>\n <C>&</C>\n</Resources>\n")
            << true << salvaged;
        const QString sixteen = "<Resources>\n <A>old</A>\n <B>b\u00e9</B>\n <C>&</C>\n</Resources>\n";
        // utf16() gives the units in the byte order of the machine, so the mark in front fits a
        // little-endian one. The length is doubled because size() counts units of two bytes.
        QTest::newRow("in UTF-16") << (QByteArray("\xff\xfe") +
                                       QByteArray(reinterpret_cast<const char*>(sixteen.utf16()),
                                                  sixteen.size() * 2))
                                   << true << salvaged;
    }

    void keepsACopyOfWhatItCannotUse()
    {
        QFETCH(QByteArray, content);
        const ScratchDirectory scratch;
        // The usual name for the copy is taken, so the new copy has to go to rc.damaged_0 rather
        // than replace the earlier one.
        scratch.write("rc.damaged", "from an earlier time");
        ResourceFile resources(scratch.write("rc", content));
        QTEST(!resources.read("A").isNull(), "parses");
        // The error is looked at after the read, as it describes that read.
        QTEST(resources.error().message().isEmpty(), "parses");

        QVERIFY(replaceText(scratch / "rc", "A", "new"));
        QTEST(scratch.read("rc"), "written");
        // The copy holds the bytes as they were found, not a decoded or repaired form of them.
        QCOMPARE(scratch.read("rc.damaged_0"), content);
    }

    void keepsWhatIsIntact_data()
    {
        // The damage goes right behind the first occurrence of place, and kept lists the texts
        // that must still be read, in the order Options, Places, Cache, Foreign. Undamaged, that
        // is "a 1 b 2 p q w x y z n m".
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<QByteArray>("damage"); // Null for a file that ends there.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("onOneLine");

        const auto row = [](const char* name, const char* place, const QByteArray& damage, const char* kept,
                            bool onOneLine = false) {
            QTest::newRow(name) << QByteArray(place) << damage << kept << onOneLine;
        };
        row("in the first line", "<Resources", "\xff<<", "a 1 b 2 p q w x y z n m");
        // The & makes the text of the first Value ill-formed, which costs the whole Option around
        // it: both a and 1 go, while b and 2 stay.
        row("in a record", "<Value>1", "&", "b 2 p q w x y z n m");
        // The length is given because the damage starts with a zero byte, at which a plain literal
        // would end.
        row("in a list", "<Place>p", QByteArray("\0\xfe\n <", 5) + "\1", "a 1 b 2 q w x y z n m");
        row("in an end tag", "</Places", "?", "a 1 b 2 p q w x y z n m");
        row("in a list within a list", "<File>x", "</Oops>", "a 1 b 2 p q w y z n m");
        // The null array cuts the file after "<File>z". That record is lost, and so is Foreign
        // with n and m, which would have followed.
        row("cut short", "<File>z", {}, "a 1 b 2 p q w x y");

        // A reader takes in its input ahead of the markup, so it must not be shown what follows a record.
        row("no UTF-8 after a record", "</Option>", "\xff", "a 1 b 2 p q w x y z n m");
        row("no UTF-8 after a record of a list within a list", "<File>w </File>", "\xc3",
            "a 1 b 2 p q w x y z n m");
        row("no UTF-8 after a start tag", "<Places>", "\xff", "a 1 b 2 p q w x y z n m");

        // Well-formed, but no reader follows it, so the whole element would read as nothing.
        const QByteArray tooDeep = QByteArray("<v>").repeated(XmlReader::maximumDepth) +
                                   QByteArray("</v>").repeated(XmlReader::maximumDepth);
        row("nested too deeply", "<Value>1", tooDeep, "b 2 p q w x y z n m");
        // Without line breaks the salvage has no line starts to go by, and must still lose no more
        // than the one record.
        row("nested too deeply, on one line", "<Value>1", tooDeep, "b 2 p q w x y z n m", true);
        row("nested too deeply in a later record", "<Value>2", tooDeep, "a 1 p q w x y z n m");
        row("nested too deeply in a list", "<Place>q", tooDeep, "a 1 b 2 p w x y z n m");
        row("nested too deeply in a list within a list", "<File>x", tooDeep, "a 1 b 2 p q w y z n m");
        row("nested too deeply in a list within a list, on one line", "<File>x", tooDeep,
            "a 1 b 2 p q w y z n m", true);
        row("nested too deeply in another owner's element", "<Note>n", tooDeep, "a 1 b 2 p q w x y z m");
    }

    void keepsWhatIsIntact()
    {
        QFETCH(QByteArray, place);
        QFETCH(QByteArray, damage);
        // Each text ends in a space, so that the texts of neighbouring elements stay apart when
        // text() joins them. simplified() later evens out the rest.
        QByteArray content =
            "<Resources>\n"
            " <Places>\n  <Place>p </Place>\n  <Place>q </Place>\n </Places>\n"
            " <Options>\n"
            "  <Option>\n   <Name>a </Name>\n   <Value>1 </Value>\n  </Option>\n"
            "  <Option>\n   <Name>b </Name>\n   <Value>2 </Value>\n  </Option>\n"
            " </Options>\n"
            " <Cache>\n  <Files>\n"
            "   <File>w </File>\n   <File>x </File>\n   <File>y </File>\n   <File>z </File>\n"
            "  </Files>\n </Cache>\n"
            " <Foreign>\n  <Note>n </Note>\n  <Mark>m </Mark>\n </Foreign>\n"
            "</Resources>\n";
        const qsizetype position = content.indexOf(place) + place.size();
        // Null and empty differ here: a null array cuts the file, and any other is inserted.
        content = damage.isNull() ? content.left(position) : content.insert(position, damage);
        QFETCH(bool, onOneLine);
        if (onOneLine)
            content.replace('\n', "");

        const ScratchDirectory scratch;
        // The same damage is met in three ways: by an explicit repair, by a write of some other
        // element, and by a read while the file is held. All three must keep the same records.
        QVERIFY(ResourceFile(scratch.write("repaired", content)).repair());
        QVERIFY(replaceText(scratch.write("written", content), "Other", "new"));
        ResourceFile::hold(scratch.write("held", content));
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        for (const QString name : {"repaired", "written", "held"}) {
            // A held file is salvaged as soon as a read meets the damage.
            ResourceFile resources(scratch / name);
            const QString kept = resources.read("Options").text() + resources.read("Places").text() +
                                 resources.read("Cache").text() + resources.read("Foreign").text();
            // False means that there was nothing to repair any more, whichever way the file was
            // salvaged.
            QVERIFY(!resources.repair());
            QTEST(kept.simplified(), "kept");
            QCOMPARE(scratch.read(name + ".damaged"), content);
        }

        // One copy each: what was salvaged is not damaged once more when it is read.
        const QStringList names = {"held",    "held.damaged",   "repaired", "repaired.damaged",
                                   "written", "written.damaged"};
        QCOMPARE(scratch.names(), names);
    }

    // Salvaging is a race here: one process may replace the file while another is still reading
    // it. Each must end up with the intact Options, and they must leave a single copy of the
    // damaged file among them.
    void programsThatFindAFileDamagedTogetherEachReadWhatIsIntact()
    {
        constexpr int programs = 8;
        const ScratchDirectory scratch;
        const QByteArray tooDeep = QByteArray("<v>").repeated(XmlReader::maximumDepth) +
                                   QByteArray("</v>").repeated(XmlReader::maximumDepth);
        const File file = scratch.write(
            "rc", "<Resources>\n <Options>\n  <Option Name=\"A\" Value=\"1\"/>\n </Options>\n"
                  " <Other>" +
                      QByteArray(1 << 22, 'x') + "</Other>\n <Cache>" + tooDeep + "</Cache>\n</Resources>\n");

        // They start together once the pipe closes; a large file keeps them salvaging it together.
        std::array<int, 2> start{};
        QCOMPARE(pipe(start.data()), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < programs; ++i) {
            const pid_t child = fork();
            if (child == 0) {
                // The read below returns at the end of the pipe, which comes only when no process
                // has the writing end open. A child that kept its own would wait for ever.
                close(start[1]);
                char byte = 0;
                static_cast<void>(::read(start[0], &byte, 1));
                // The complaints of eight children would only clutter the output of the test.
                dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                ResourceFile::hold(file);
                const QDomElement options = ResourceFile(file).read("Options");
                _exit(options.firstChildElement().attribute("Value") == "1" ? 0 : 1);
            }
            children.push_back(child);
        }
        close(start[0]);
        close(start[1]);

        int readAll = 0;
        for (const pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            // A child that was killed counts as a failure, as its exit status has no meaning then.
            readAll += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        QCOMPARE(readAll, programs);
        QVERIFY(!ResourceFile(file).repair());
        // A second copy would be named rc.damaged_0, so this shows that no process saved the file
        // again, or saved one that had already been salvaged.
        QCOMPARE(scratch.names(), QStringList({"rc", "rc.damaged"}));
    }

    void keepsAnotherTopElement_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The name and attributes of the top element are not checked against Resources: the new
        // element is added inside whatever is there.
        QTest::newRow("other top element")
            << QByteArray("<Other version=\"1\">\n <B>b</B>\n</Other>\n")
            << QByteArray("<Other version=\"1\">\n <B>b</B>\n <A>new</A>\n</Other>\n");
        // Here the top element is itself the one being replaced. It is not kept as the frame; the
        // new A is put into a fresh Resources element.
        QTest::newRow("the element alone, from an earlier version")
            << QByteArray("<A>old</A>") << QByteArray("<Resources>\n <A>new</A>\n</Resources>\n");
        // The file is written as UTF-8, so the old declaration has to go along with the old
        // encoding; keeping it would make the C3 A9 read as two characters.
        QTest::newRow("another encoding")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><R><B>b\xe9</B></R>")
            << QByteArray("<R>\n <B>b\xc3\xa9</B>\n <A>new</A>\n</R>\n");
        const QString sixteen = "<?xml version='1.0' encoding='UTF-16'?><R><B>b\u00e9</B></R>";
        QTest::newRow("UTF-16") << (QByteArray("\xff\xfe") +
                                    QByteArray(reinterpret_cast<const char*>(sixteen.utf16()),
                                               sixteen.size() * 2))
                                << QByteArray("<R>\n <B>b\xc3\xa9</B>\n <A>new</A>\n</R>\n");
    }

    void keepsAnotherTopElement()
    {
        QFETCH(QByteArray, before);
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", before);
        QVERIFY(replaceText(file, "A", "new"));
        QTEST(scratch.read("rc"), "after");
        // In contrast to a damaged file, an unusual but well-formed one is converted without
        // leaving a copy.
        QCOMPARE(scratch.names(), QStringList{"rc"});
        QCOMPARE(ResourceFile(file).read("A").text(), "new");
    }

    void usesNoFileThatIsNotRegular_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("FIFO") << int(S_IFIFO);
        QTest::newRow("device") << int(S_IFCHR);
        QTest::newRow("directory") << int(S_IFDIR);
        QTest::newRow("socket") << int(S_IFSOCK);
    }

    void usesNoFileThatIsNotRegular()
    {
        QFETCH(int, kind);
        const ScratchDirectory scratch;
        const File node = scratch / "node";
        // The device row is skipped where nodes cannot be made; any other error, or EPERM for
        // another kind, is handled by the same two branches.
        if (const int error = makeNode(node, kind); error == EPERM)
            QSKIP("Making a device node is not permitted here.");
        else
            QVERIFY2(error == 0, qPrintable(qt_error_string(error)));
        // The resource file is reached through a link, so the check has to concern what the link
        // leads to and not the link itself.
        const File link = scratch.link("rc", "node");

        // Reading a FIFO would wait for a writer for ever; the alarm turns that into a failure.
        const pid_t child = fork();
        if (child == 0) {
            // SIGALRM ends the child if it hangs, and WIFEXITED is then false in the parent.
            alarm(20);
            ResourceFile resources(link);
            // The operands run from left to right, so the error is that of the read before it. A
            // read, a replacement and a repair must each be refused without opening the node to
            // wait on it.
            const bool refused = resources.read("Options").isNull() &&
                                 resources.error().message().contains("settings will not be kept") &&
                                 !resources.replace("Options", [](XmlWriter&) {}) && !resources.repair();
            _exit(refused ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY2(WIFEXITED(status), "waited for the node");
        QCOMPARE(WEXITSTATUS(status), 0);

        const QString complaint = outputOf(
            [&] {
                QVERIFY(!replaceText(link, "A", "new"));
                QVERIFY(!replaceText(link, "B", "new"));
                QVERIFY(ResourceFile(link).read("A").isNull());
            },
            stderr);
        // Three refused uses give one line of complaint. What the child printed or remembered does
        // not count, as it had its own copy of the memory.
        QCOMPARE(complaint, "Quorlend: " + ResourceFile::refusal(link) + '\n');
        QVERIFY(link.isLink());
        // A write that exchanged files by renaming could have put a regular file in place of the
        // node or the link; both are still what they were.
        QCOMPARE(kindOf(node), kind);
        QCOMPARE(scratch.names(), QStringList({"node", "rc"}));
        // A missing file is no reason to refuse, as the first write creates it.
        QVERIFY(ResourceFile::refusal(scratch / "missing").isEmpty());
    }

    void aHeldFileIsReadOnceAndReplacedOnce()
    {
        const QByteArray before = "<Resources>\n"
                                  " <Options><Option Name=\"A\" Value=\"1\"/></Options>\n"
                                  " <!-- by hand -->\n"
                                  " <Cache>\n  <Record>1</Record>\n  <Record>2</Record>\n </Cache>\n"
                                  " <Other  b='x'>\n\t<Kept/>\n </Other>\n"
                                  " <FileList/>\n"
                                  "</Resources>\n";
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", before);
        // Set up after the file was written, so that the test's own writing is not counted.
        const Watch watch(scratch / "");
        ResourceFile::hold(file);
        const auto release = qScopeGuard([] { ResourceFile::release(); });

        // Each owner takes its element, and hands it back.
        ResourceFile resources(file);
        QCOMPARE(resources.read("Options").firstChildElement().attribute("Value"), "1");
        QStringList records;
        QVERIFY(resources.read("Cache", [&](XmlReader& reader) {
            while (reader.readNextStartElement())
                records << reader.readElementText();
        }));
        QCOMPARE(records, QStringList({"1", "2"}));
        QVERIFY(resources.contains("FileList"));
        QVERIFY(!resources.read("FileList").isNull());

        QDomDocument document;
        // Other has odd spacing and quotes on purpose: it is replaced by nobody and must come out
        // byte for byte.
        QDomElement options = document.createElement("Options");
        options.setAttribute("Changed", "yes");
        QVERIFY(resources.replace(options));
        QVERIFY(resources.replace(
            "Cache", [records](XmlWriter& writer) { writer.writeTextElement("Record", records.join(u'+')); },
            ResourceFile::Placement::Last));
        QVERIFY(replaceText(file, "Added", "new"));
        // All the reads and replacements so far took a single opening, that of hold(), and wrote
        // nothing.
        QCOMPARE(watch.take("rc"), qMakePair(1, 0));

        QVERIFY(ResourceFile::release());
        // The release writes all three changes in one exchange and does not open the old file
        // again.
        QCOMPARE(watch.take("rc"), qMakePair(0, 1));
        QCOMPARE(scratch.read("rc"), "<Resources>\n"
                                     " <Options Changed=\"yes\"/>\n"
                                     " <!-- by hand -->\n"
                                     " <Other  b='x'>\n\t<Kept/>\n </Other>\n"
                                     " <FileList/>\n"
                                     " <Added>new</Added>\n"
                                     " <Cache>\n  <Record>1+2</Record>\n </Cache>\n"
                                     "</Resources>\n");
        QCOMPARE(scratch.names(), QStringList{"rc"});
    }

    void aLargeElementIsReadWhenItsOwnerAsks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << "";
        QTest::newRow("replaced by another program") << "replaced";
        QTest::newRow("written over in place") << "in place";
    }

    void aLargeElementIsReadWhenItsOwnerAsks()
    {
        QFETCH(QString, change);
        // At some 25 bytes a record this makes more than 2 MB, well beyond the size checked below.
        constexpr int recordCount = 100'000;
        const ScratchDirectory scratch;
        const File file = scratch / "rc";
        const auto write = [&](const File& target, const QString& options, int first) {
            QVERIFY(replaceText(target, "Options", options));
            QVERIFY(ResourceFile(target).replace(
                "Cache",
                [&](XmlWriter& writer) {
                    for (int i = first; i < first + recordCount; ++i)
                        writer.writeTextElement("Record", QString::number(i));
                },
                ResourceFile::Placement::Last));
        };
        write(file, "mine", 0);
        QVERIFY(file.fileSize() > 1 << 20);
        const Watch watch(scratch / "");
        ResourceFile::hold(file);
        const auto release = qScopeGuard([] { ResourceFile::release(); });

        // Another program changes the file before the owner of the cache asks for it: its element is where
        // the cache was, and the cache is read from the file as it is now.
        int first = 0;
        QString options = "mine";
        if (!change.isEmpty()) {
            // Both changes make stale data visible: the records start at 7 instead of 0, and the
            // longer text of Options moves the cache 10 bytes further on, so an offset remembered
            // from the old file would miss it.
            first = 7;
            options = "theirs, longer";
            write(scratch / "other", options, first);
            if (change == "replaced") {
                // Puts a new file under the name while the old one lives on for whoever has it
                // open. No opening of rc is involved.
                QVERIFY(::rename(QFile::encodeName(scratch / "other"), QFile::encodeName(file)) == 0);
            } else {
                // Keeps the same file and changes its content under whoever has it open. This
                // opening is the test's own, which is why 2 are expected below instead of 1.
                QFile target(file);
                QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
                target.write(scratch.read("other"));
            }
        }
        QCOMPARE(watch.take("rc").first, change == "in place" ? 2 : 1);
        int next = first;
        QVERIFY(ResourceFile(file).read("Cache", [&](XmlReader& reader) {
            while (reader.readNextStartElement() && reader.readElementText().toInt() == next)
                ++next;
        }));
        QCOMPARE(next, first + recordCount);
        QCOMPARE(ResourceFile(file).read("Options").text(), options);
        // Unchanged, the cache is read without opening the file by name again. Changed, one more
        // opening serves both the cache and Options.
        QCOMPARE(watch.take("rc").first, change.isEmpty() ? 0 : 1);
        // Finding other bytes at the old place must not be taken for damage.
        QVERIFY(!scratch.names().contains("rc.damaged"));
    }

    void aSmallElementIsWrittenWithoutReadingTheFileAgain()
    {
        constexpr int recordCount = 100'000;
        const ScratchDirectory scratch;
        const File file = scratch / "rc";
        // Returns a callback that captures by value, as it is called after tag and count of this
        // call are gone.
        const auto records = [](const QString& tag, int count) {
            return [=](XmlWriter& writer) {
                for (int i = 0; i < count; ++i)
                    writer.writeTextElement(tag, QString::number(i));
            };
        };
        QVERIFY(replaceText(file, "Options", "0"));
        QVERIFY(ResourceFile(file).replace("Foreign", records("Kept", recordCount)));
        QVERIFY(ResourceFile(file).replace("Cache", records("Record", recordCount),
                                           ResourceFile::Placement::Last));
        const QByteArray before = scratch.read("rc");
        ResourceFile::hold(file);
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        // The owner has asked for the cache and finished with it, so its content must come from
        // the file when that is written below.
        QVERIFY(ResourceFile(file).read("Cache", [](XmlReader& reader) { reader.skipCurrentElement(); }));

        // As an Ok in the configuration dialog does, twice: the large elements are taken from the file
        // that was written last, which is not read again.
        QByteArray expected = before;
        QByteArray previous = "0";
        // The second value is longer than the one it replaces, so everything behind Options moves
        // by one byte. An offset not brought up to date after the first commit would garble the
        // second.
        for (const QByteArray options : {"1", "22"}) {
            const Watch watch(scratch / "");
            QVERIFY(replaceText(file, "Options", options));
            QVERIFY(ResourceFile(file).commit());
            // The name was not opened, though both large elements had to be copied into the new
            // file.
            QCOMPARE(watch.take("rc"), qMakePair(0, 1));
            // std::exchange() hands out the old value and stores the new one: 0 becomes 1 in the
            // first round, and 1 becomes 22 in the second.
            expected.replace("<Options>" + std::exchange(previous, options) + "</Options>",
                             "<Options>" + options + "</Options>");
            QCOMPARE(scratch.read("rc"), expected);
        }

        const Watch watch(scratch / "");
        QVERIFY(ResourceFile(file).replace("Cache", records("Record", 2), ResourceFile::Placement::Last));
        QVERIFY(ResourceFile::release());
        QCOMPARE(watch.take("rc"), qMakePair(0, 1));
        // The cache is the last element, so cutting the text there leaves everything before it,
        // Foreign with its many records included, to be compared unchanged.
        expected.truncate(expected.indexOf(" <Cache>"));
        QCOMPARE(scratch.read("rc"),
                 expected +
                     " <Cache>\n  <Record>0</Record>\n  <Record>1</Record>\n </Cache>\n</Resources>\n");
    }

    void aHeldFileKeepsWhatAnotherProgramWroteMeanwhile()
    {
        const ScratchDirectory scratch;
        const File file =
            scratch.write("rc", "<Resources><Options/><Cache><Old/></Cache><FileList/></Resources>");
        ResourceFile::hold(file);
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        QVERIFY(ResourceFile(file).read("Cache", [](XmlReader& reader) { reader.skipCurrentElement(); }));
        QVERIFY(replaceText(file, "Options", "mine"));

        // The cache was let go after it was read, and is kept as the other program left it.
        scratch.write("rc",
                      "<Resources><FileList>theirs</FileList><Cache><New/></Cache><Places/></Resources>");
        // The release merges instead of overwriting: only Options was replaced here, and
        // everything else is taken from the file as it is now. As the other program dropped
        // Options, it is added at the end.
        QVERIFY(ResourceFile::release());
        QCOMPARE(scratch.read("rc"), "<Resources>\n"
                                     " <FileList>theirs</FileList>\n"
                                     " <Cache><New/></Cache>\n"
                                     " <Places/>\n"
                                     " <Options>mine</Options>\n"
                                     "</Resources>\n");
    }

    void keepsWhatAnotherProgramWritesWhileItWrites()
    {
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", "<Resources><Options/></Resources>");
        ResourceFile::hold(file);
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        // Options is read but never replaced, so its absence from the other program's file stands,
        // and it does not come back in the result.
        QVERIFY(!ResourceFile(file).read("Options").isNull());

        // The other program is quicker once, and then twice more than there are rounds: the last round wins.
        for (const int quicker : {1, 9}) {
            int writes = 0;
            QVERIFY(ResourceFile(file).replace(
                "Cache",
                [&](XmlWriter& writer) {
                    // The callback runs once in each round, so writing the file from inside it
                    // changes the file after the round has begun. The count is raised before it is
                    // used as text, so the places are numbered from 1.
                    if (writes++ < quicker)
                        scratch.write(
                            "rc", QString("<Resources><Places>%1</Places></Resources>").arg(writes).toUtf8());
                    writer.writeCharacters("mine");
                },
                ResourceFile::Placement::Last));
            QVERIFY(ResourceFile(file).commit());
            // With quicker at 1, the first round is overtaken and the second succeeds: 2 calls,
            // Places 1. With 9, all 4 rounds are overtaken; the last one was based on Places 3 and
            // replaces the file that says 4.
            QCOMPARE(writes, std::min(quicker + 1, 4));
            QCOMPARE(scratch.read("rc"),
                     QString("<Resources>\n <Places>%1</Places>\n <Cache>mine</Cache>\n</Resources>\n")
                         .arg(std::min(quicker, 3)));
        }
    }

    void keepsLinkAndPermissions()
    {
        const ScratchDirectory scratch;
        const File target = scratch.write("dotfiles/rc", "<Resources/>");
        // Writing for the group is a right that a newly made file often lacks, so it would be lost
        // if the permissions were not carried over.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup));
        const QFile::Permissions permissions = target.permissions();
        const File link = scratch.link("rc", "dotfiles/rc");

        QVERIFY(replaceText(link, "A", "new"));
        // Renaming a new file onto the link would have replaced the link and left the target as it
        // was.
        QVERIFY(link.isLink());
        QVERIFY(ResourceFile(target).contains("A"));
        QCOMPARE(target.permissions(), permissions);
    }

    void migratesAnOldFileOnce()
    {
        const ScratchDirectory scratch;
        const File file = scratch.write("rc", "<Resources><Options/></Resources>");
        OptionStore::get().set("RC_FILE", file);
        // The option names one old file and the constructor another. The named one has to win, and
        // the default one must stay untouched.
        OptionStore::get().set("DB_FILE", scratch.write("named", "<Db><record file=\"x\"/></Db>"));
        const XmlMigration migration(scratch.write("default", "<Db/>"), "DB_FILE", "FileList");

        QVERIFY(migration.run());
        // The first run removes the old file, so a second run finds nothing to do and returns
        // false.
        QVERIFY(!migration.run());
        QCOMPARE(scratch.names(), QStringList({"default", "rc"}));
        // The top element Db becomes FileList in the resource file, with its children kept.
        QCOMPARE(ResourceFile(file).read("FileList").firstChildElement("record").attribute("file"), "x");
        QVERIFY(ResourceFile(file).contains("Options"));
    }

    void aFailedMigrationLosesNothing_data()
    {
        QTest::addColumn<QString>("resourceFile");
        QTest::addColumn<QString>("oldFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("no old file") << "rc"
                                     << "missing"
                                     << "could not find old file";
        // The resource file must not pass for the old one, since a successful migration removes
        // the old file.
        QTest::newRow("old file is the resource file") << "rc"
                                                       << "rc"
                                                       << "could not find old file";
        QTest::newRow("ill-formed") << "rc"
                                    << "bad"
                                    << "could not read old file";
        // The directory nowhere does not exist, so the write fails after the old file was read
        // without trouble. That is the point at which removing it would lose data.
        QTest::newRow("cannot write") << "nowhere/rc"
                                      << "good"
                                      << "unable to write to";
    }

    void aFailedMigrationLosesNothing()
    {
        QFETCH(QString, resourceFile);
        QFETCH(QString, oldFile);
        QFETCH(QString, message);
        const ScratchDirectory scratch;
        scratch.write("rc", "<Resources/>");
        scratch.write("good", "<Db/>");
        scratch.write("bad", "<Db>");
        OptionStore::get().set("RC_FILE", scratch / resourceFile);
        OptionStore::get().set("DB_FILE", scratch / oldFile);

        bool migrated = true;
        // The messages are compared, so they are turned on for this one call, and off again before
        // the first check that could return early.
        DebugOutput::setLevel(1);
        const QString output =
            outputOf([&] { migrated = XmlMigration(scratch / "default", "DB_FILE", "FileList").run(); });
        DebugOutput::setLevel(0);
        QVERIFY(!migrated);
        QVERIFY2(output.contains(message), qPrintable(output));
        // Good is still there in the row where writing failed, and nothing was created in any of
        // them.
        QCOMPARE(scratch.names(), QStringList({"bad", "good", "rc"}));
        QCOMPARE(scratch.read("rc"), "<Resources/>");
    }
};

// Runs the tests without a GUI application. As the class with Q_OBJECT is defined in a source
// file, the output of moc has to be included after it.
QTEST_GUILESS_MAIN(ResourceFileTest)
#include "ResourceFileTest.moc"

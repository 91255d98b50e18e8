/*
 * Feeds damaged input to the parsers of cvs output and to the reader of the cache file. A Mutator
 * makes the cases from well-formed samples and a list of awkward tokens. For the parsers, digest()
 * boils all results down to one string, so that a text fed whole can be compared with the same
 * text fed in pieces. For the cache, a file has to be read completely or leave both caches empty.
 */
#include "cvs/Cache.h"
#include "cvs/parsers/ErrorParser.h"
#include "foundation/DebugOutput.h"
#include "support/CvsRepository.h"
#include "support/Mutator.h"

#include <QTest>

namespace {

// Stands before each revision in a log; the line of equals signs ends the log of a file.
const QByteArray dashes = QByteArray(28, '-') + '\n';
const QByteArray equals = QByteArray(77, '=') + '\n';

/// Stands for the parser of the standard error, which no command type has to itself.
constexpr int errorStream = 0;

// The name is put in as it is, so a caller can add more to its line, such as "1.2\tlocked by:
// ann;".
QByteArray logEntry(const QByteArray& name, const QByteArray& date = "2026-12-26 22:12:12 +0900")
{
    return dashes + "revision " + name + "\ndate: " + date + ";  author: joe;  state: Exp;\ncomment\n";
}

/// Returns all that the parser for @p type makes of @p pieces.
QString digest(int type, const QByteArrayList& pieces)
{
    // The error stream has no command type, so its parser is made directly and not by the factory.
    const auto parser = type == errorStream
                            ? std::make_unique<ErrorParser>()
                            : OutputParser::create(CvsCommand(CvsCommand::Type(type)) << "/w");
    // The three kinds of text are gathered apart and joined at the end. How echo and messages
    // alternate depends on where the input was cut, but the order within one kind must not.
    QString echo;
    QString messages;
    QString found;
    const auto gather = [&](const OutputParser::Report& report) {
        echo += report.echo;
        messages += report.messages;
        for (const FileInfo& record : report.records)
            found += record.file() + u'=' + QString::number(record.type());
        for (const Revision& revision : report.revisions)
            found += revision.name() + u'=' + revision.comments();
    };

    for (const QByteArray& piece : pieces)
        gather(parser->feed(piece));
    // Needed after the last piece, as a final line without a line end may still be held back.
    gather(parser->finish());
    // These texts are kept by the parser of errors and are in no report.
    if (const auto* errors = dynamic_cast<ErrorParser*>(parser.get()))
        found += errors->complaints() + errors->commitAbortedMessage();
    return echo + messages + found;
}

} // namespace

/// Whatever cvs prints or a cache file holds, the sanitizers stay silent and the results stay in proportion.
class DamagedInputTest : public QObject
{
    Q_OBJECT

private slots:
    /// The readers complain of every oddity.
    void initTestCase() { DebugOutput::setLevel(-1); }

    void outputReadsTheSameHoweverSplit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("sample");
        const auto row = [](const char* name, int type, const QByteArray& sample) {
            QTest::newRow(name) << type << sample;
        };

        // Holds names with spaces, a path that climbs out of its folder, an absolute path, and one
        // name each in UTF-8 and in Latin-1.
        const QByteArray update =
            "? a U b\nU sub/../a.c\nMerging differences between 1.1 and 1.2 into m\nM m\n"
            "C caf\xc3\xa9\nP /p\nA th\xe9\nR r\n";
        row("update", CvsCommand::UPDATE, update);
        row("dry run", CvsCommand::FAKE_UPDATE, update);
        row("checkout", CvsCommand::CHECKOUT, update);
        row("status", CvsCommand::STATUS,
            "File: a.c              \tStatus: Needs Merge\n\n   Working revision:\t1.1\n"
            "File: no file b\t\tStatus: Locally Removed\nFile: no file c    Status: Unknown\n");
        row("commit", CvsCommand::COMMIT,
            "Checking in sub/s.c;\n/r/sub/s.c,v  <--  s.c\ndone\nRemoving b;\n/r/e.c,v  <--  e.c\n");
        // Mixes both date formats, a locked revision, a line of branches and a revision on a
        // branch.
        row("log", CvsCommand::LOG,
            "total revisions: 3;\tselected revisions: 3\ndescription:\n" + logEntry("1.2\tlocked by: ann;") +
                logEntry("1.57") + logEntry("1.1", "2005/03/14 12:34:56") + "branches:  1.1.2;\n" +
                logEntry("1.1.2.1") + equals);
        row("errors", errorStream,
            "cvs commit: Examining .\ncvs commit: [10:00:00] waiting for joe's lock in /r/m\nVERS: 1.1\n"
            "cvs update: conflicts found in a\ncvs [commit aborted]: correct above errors first!\n");
    }

    void outputReadsTheSameHoweverSplit()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, sample);
        // Besides separators there is "%1", which would be replaced if the text went through
        // QString::arg() twice, a byte order mark, and 2147483648, one more than a signed 32-bit
        // number can hold.
        Mutator mutator({sample},
                        {"\n", "\t", "\r", " ", "%1", "\xef\xbb\xbf", "2147483648", "0", dashes, equals});
        for (int i = 0; i < Mutator::caseCount(); ++i) {
            const QByteArray output = mutator.next();
            const QString whole = digest(type, {output});
            QVERIFY2(digest(type, mutator.split(output)) == whole, output.toPercentEncoding());
            // Input of 300 bytes may give at most 6200 characters. The input is shown
            // percent-encoded, so a failing case can be read and repeated byte for byte.
            QVERIFY2(whole.size() <= 20 * output.size() + 200, output.toPercentEncoding());
        }
    }

    void cacheIsReadWholeOrNotAtAll()
    {
        const QByteArray sample = R"(<Resources><Cache><FileInfoCache>
            <FileInfo File="/w/XML_LTa" Type="513" Size="5" permissions="26212" Status="2" Creation="9"/>
            <FileInfo File="/w/b" Type="257" LastModified="7" user="joe" Status="1" Creation="8"/></FileInfoCache>
            <RevisionCache><RevisionList File="/w/b" Creation="7"><Revision Name="1.2" Author="joe" Time="6">
            <Comments>aXML_ENDLb</Comments></Revision><Revision Name="1.1"/></RevisionList></RevisionCache>
            </Cache></Resources>)";
        // The two numbers are the largest of signed 64 bits and of unsigned 32 bits, so adding to
        // them or narrowing them overflows.
        Mutator mutator({sample},
                        {"-", "9223372036854775807", "4294967295", "&#13;", "XML_NONE", "<x/>", "/"});
        const QTemporaryDir directory;
        const WorkingCopy files(directory.path());

        for (int i = 0; i < Mutator::caseCount(); ++i) {
            const QByteArray stored = mutator.next();
            // A new cache for each case, as entries from an earlier one would hide a reading that
            // failed halfway.
            Cache cache;
            const bool isRead = cache.read(files.write("rc", stored));
            FileInfoCache records = cache.fileInfoCache().findAll("/w");
            RevisionCache histories = cache.revisionCache();
            QVERIFY2(isRead || (cache.fileInfoCache().isEmpty() && histories.isEmpty()),
                     stored.toPercentEncoding());

            // Makes the caches discard entries that come from damaged data. The limit also holds
            // where nothing was read.
            records.setMaxSize(1);
            histories.setMaxSize(1);
            QVERIFY(records.size() <= 1);
        }
    }
};

QTEST_GUILESS_MAIN(DamagedInputTest)
#include "DamagedInputTest.moc"

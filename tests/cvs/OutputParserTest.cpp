/*
 * Feeds canned cvs output to the parsers and compares what they report, so no cvs runs here. The
 * output parsers get the same bytes in pieces of several sizes, because a pipe may split them
 * anywhere, even inside a line or a character, and each size must give the same records. The
 * parse() helpers turn the records into short strings, with statuses in hexadecimal, and the data
 * rows spell out the strings they expect. The error parser is checked for the reason it gives for
 * an aborted commit and for the lock it finds.
 */
#include "cvs/parsers/ErrorParser.h"
#include "cvs/parsers/OutputParser.h"
#include "cvs/parsers/StatusParser.h"

#include <QDateTime>
#include <QTest>

namespace {

const QByteArray dashes = QByteArray(28, '-') + '\n';
const QByteArray equals = QByteArray(77, '=') + '\n';

// Returns the start of one log entry, to which the caller appends the comment. @p name may carry
// what cvs adds to that line, as in "1.10\tlocked by: ann;".
QByteArray heading(const QByteArray& name)
{
    return dashes + "revision " + name + "\ndate: 2026-12-26 22:12:12 +0900;  author: joe;  state: Exp;\n";
}

// @p revisions counts the real entries, not the headings: the row that quotes two headings inside
// a comment still says 3.
QByteArray header(int revisions)
{
    const QByteArray count = QByteArray::number(revisions);
    return "RCS file: /r/a.c,v\ntotal revisions: " + count + ";\tselected revisions: " + count +
           "\ndescription:\n";
}

/// Feeds @p output to @p parser in pieces of @p pieceSize, and returns a line about each record.
QStringList parse(OutputParser& parser, QByteArrayView output, qsizetype pieceSize)
{
    QStringList found;
    const auto gather = [&found](const OutputParser::Report& report) {
        for (const FileInfo& record : report.records)
            found << record.file() + u'=' + QString::number(record.status().toInt(), 16);
        for (const Revision& revision : report.revisions)
            found << revision.name() + u'|' + revision.author() + u'|' + revision.comments();
    };

    // The last piece may be shorter. An empty output comes with a piece size of 0, but then the
    // loop is never entered.
    for (qsizetype start = 0; start < output.size(); start += pieceSize)
        gather(parser.feed(output.sliced(start, std::min(pieceSize, output.size() - start))));
    // Gathers what feed() had to hold back for want of a line end, such as the last file of the
    // "status" row, "u".
    gather(parser.finish());
    return found;
}

QStringList parse(int type, QByteArrayView output, qsizetype pieceSize)
{
    return parse(*OutputParser::create(CvsCommand(CvsCommand::Type(type)) << "/w/"), output, pieceSize);
}

// Takes the type as an int, because QTest wants the type of each value to match that of its column
// exactly.
void row(const char* name, int type, const QByteArray& output, const QStringList& expected)
{
    QTest::newRow(name) << type << output << expected;
}

} // namespace

class OutputParserTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsAreTheSameHoweverSplit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("expected");

        // The path in the "Repository revision" line looks like a record and must give none, nor
        // may a line without a name. "no file " is no part of the name c.c, but the blank that
        // ends the 25 characters of the long name is, since such a name gets no padding.
        row("status", CvsCommand::STATUS,
            equals + "File: a.c              \tStatus: File had conflicts on merge\n"
                     "   Repository revision:\t1.1\t/r/File: x Status: y,v\n"
                     "File: b.c    Status: File had Conflicts on Merge\n"
                     "File: no file c.c    Status: Locally Removed\n"
                     "File: a long name, and a blank \tStatus: Up-to-date\n"
                     "File: Status: Up-to-date\n"
                     "File: u                \tStatus: Unknown",
            {"/w/a.c=100", "/w/b.c=100", "/w/c.c=8", "/w/a long name, and a blank =1", "/w/u=0"});
        // A name that is not valid UTF-8, like the last two, is read as Latin-1.
        row("encodings", CvsCommand::UPDATE, "U caf\xc3\xa9\nU th\xe9\nU cut\xc3\n",
            {"/w/café=1", "/w/thé=1", "/w/cutÃ=1"});
        row("update", CvsCommand::UPDATE,
            "? a U b\nP sub/a.c\nRCS file: /r/M x,v\nMerging differences between 1.1 and 1.2 into m\nM "
            "m\nU\nU \n",
            {"/w/sub/a.c=1", "/w/m=2"});
        // The merge line makes the next M of "x into y" a merge, 80, while y has none and stays at
        // 2. P gives 10 here but 1 in a real update, which brings the file up to date.
        row("dry run", CvsCommand::FAKE_UPDATE,
            "Merging differences between 1.1 and 1.2 into x into y\nM x into y\nM y\nA new\nP p\n",
            {"/w/x into y=80", "/w/y=2", "/w/p=10"});
        row("checkout", CvsCommand::CHECKOUT, "U ./m/a.c\nM m/b.c\nU /elsewhere/c.c\n",
            {"/w/m/a.c=1", "/elsewhere/c.c=1"});
        // The name after the arrow lacks its directory, so "Checking in sub/s.c;" takes
        // precedence. Only the last semicolon ends a name, as "c;d" shows. Without such a line,
        // the arrow has to do, as for e.c.
        row("older commit", CvsCommand::COMMIT,
            "Checking in sub/s.c;\n/r/sub/s.c,v  <--  s.c\nnew revision: 1.2; previous revision: 1.1\ndone\n"
            "Removing b.c;\n/r/b.c,v  <--  b.c\nChecking in c;d;\n/r/e.c,v  <--  e.c\n",
            {"/w/sub/s.c=1", "/w/b.c=1", "/w/c;d=1", "/w/e.c=1"});

        // Separators count as comment text unless they end an entry: 1.9 keeps its row of equals
        // signs, as another heading follows. The "branches:" line belongs to no comment, and the
        // description may run straight into the dashes.
        row("log", CvsCommand::LOG,
            header(3) + "no line end" + heading("1.10\tlocked by: ann;") +
                "branches:  1.10.2;\ntwo\n\nlines\n" + heading("1.9") + equals + heading("1.10.2.1") +
                "revision 1.1\n" + dashes + equals,
            {"1.10|joe|two\n\nlines", "1.9|joe|" + equals.trimmed(),
             "1.10.2.1|joe|revision 1.1\n" + dashes.trimmed()});
        const QByteArray quote = "see\n" + heading("1.57") + "there\n" + heading("1.2") + "and there";
        // The quoted 1.2 looks just like the entry that comes next, yet both quoted headings must
        // stay in the comment of 1.3.
        row("log quoted in a comment", CvsCommand::LOG,
            header(3) + heading("1.3") + quote + '\n' + heading("1.2") + "b\n" + heading("1.1") + "a\n" +
                equals,
            {"1.3|joe|" + quote, "1.2|joe|b", "1.1|joe|a"});
        // A jump from 1.7 to 1.2 is no sign of a quotation.
        row("log with a gap", CvsCommand::LOG,
            header(2) + heading("1.7") + "b\n" + heading("1.2") + "a\n" + equals, {"1.7|joe|b", "1.2|joe|a"});
        // Without the closing line, the comment of 1.1 may be incomplete, so that revision is
        // dropped.
        row("log cut short", CvsCommand::LOG, header(2) + heading("1.2") + "b\n" + heading("1.1") + "hal",
            {"1.2|joe|b"});
    }

    void recordsAreTheSameHoweverSplit()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, output);
        QFETCH(QStringList, expected);
        for (const qsizetype pieceSize : {output.size(), qsizetype(1), qsizetype(2), qsizetype(29)})
            QCOMPARE(parse(type, output, pieceSize), expected);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("time");
        // 21:34:56 less 9 hours and 09:04:56 plus 3:30 are both 12:34:56 UTC. The year lies beyond
        // the reach of 32-bit seconds.
        const qint64 utc = QDateTime(QDate(2040, 3, 14), QTime(12, 34, 56), Qt::UTC).toSecsSinceEpoch();
        QTest::newRow("east") << "2040-03-14 21:34:56 +0900" << utc;
        QTest::newRow("west") << "2040-03-14 09:04:56 -0330" << utc;
        // This form names no zone and is read as local time.
        QTest::newRow("older") << "2005/07/14 12:34:56"
                               << QDateTime(QDate(2005, 7, 14), QTime(12, 34, 56)).toSecsSinceEpoch();
        QTest::newRow("no date") << "yesterday" << qint64(-1);
    }

    void dates()
    {
        QFETCH(QString, text);
        Revision revision;
        revision.setTimeStamp(text);
        QTEST(revision.time().unixTime(), "time");
    }

    void reasonOfAnAbortedCommit_data()
    {
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<QString>("reason");
        // These words give no reason themselves, so the reason must come from the lines before
        // them.
        const QByteArray lastWords = "cvs [commit aborted]: correct above errors first!\n";
        QTest::newRow("progress is none")
            << "cvs commit: Up-to-date check failed for a.c\ncvs commit: Examining sub\n" + lastWords
            << "reason:\n Up-to-date check failed for a.c\nFix the error and retry.\n";
        QTest::newRow("a hook speaks") << "no tabs, please\ncvs commit: Pre-commit check failed\n" + lastWords
                                       << "reason:\n no tabs, please\n Pre-commit check failed\nFix";
        QTest::newRow("in the last words")
            << QByteArray("cvs [commit aborted]: no write access") << "reason:\n no write access\nFix";
        // Of 5000 lines, 20 are kept and " ..." stands for the rest.
        QTest::newRow("too many") << QByteArray("cvs commit: no\n").repeated(5000) + lastWords
                                  << "reason:\n" + QString(" no\n").repeated(20) + " ...\nFix";
        QTest::newRow("unknown") << lastWords << "Commit aborted for an unknown reason.";
    }

    void reasonOfAnAbortedCommit()
    {
        QFETCH(QByteArray, errors);
        QFETCH(QString, reason);
        ErrorParser parser;
        std::ignore = parser.feed(errors);
        std::ignore = parser.finish();
        // Looks for a part only, since the rows leave out the start of the message and some stop
        // at "Fix".
        QVERIFY2(parser.commitAbortedMessage().contains(reason), qPrintable(parser.commitAbortedMessage()));
    }

    // cvs pads "mod" to look like "mod ", and "new" like "new ".
    void aPaddedNameGoesToItsOwnFile_data()
    {
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("expected");

        // "mod" with 14 blanks equals "mod " with 13, so the two lines differ in nothing but the
        // status.
        const QByteArray padded = "mod              \tStatus: Locally Modified\n";
        const QByteArray plain = "mod              \tStatus: Up-to-date\n";
        const QByteArray working = "   Working revision:\t1.1\n";
        // The repository path that follows tells the names apart, whether or not it leads through
        // Attic.
        QTest::newRow("paths, the padded one first")
            << QStringList()
            << "File: " + padded + working + "   Repository revision:\t1.1\t/r/p/mod ,v\n" +
                   "File: " + plain + working + "   Repository revision:\t1.1\t/r/p/Attic/mod,v\n"
            << QStringList{"/w/mod =2", "/w/mod=1"};
        // Without a path, the order of the operands decides: the first "new" line belongs to "new
        // ", the last to "new".
        const QByteArray noHistory = "   Repository revision:\tNo revision control file\n";
        QTest::newRow("operands, without paths")
            << QStringList{"new ", "mod", "new"}
            << "File: new              \tStatus: Unknown\n" + noHistory + "File: " + plain +
                   "File: new              \tStatus: Locally Added\n" + noHistory
            << QStringList{"/w/new =0", "/w/mod=1", "/w/new=4"};
    }
    void aPaddedNameGoesToItsOwnFile()
    {
        QFETCH(QStringList, operands);
        QFETCH(QByteArray, output);
        QFETCH(QStringList, expected);
        for (const qsizetype pieceSize : {output.size(), qsizetype(1), qsizetype(29)}) {
            // A parser keeps its place in the output and in the operands, so each piece size needs
            // a fresh one.
            StatusParser parser(
                "/w", std::make_shared<const QSet<QString>>(QSet<QString>{"mod", "mod ", "new"}), operands);
            QCOMPARE(parse(parser, output, pieceSize), expected);
        }
    }

    void lockNeedsItsWholeLine()
    {
        ErrorParser parser;
        // The first line only quotes the words in a file name. The second has no end yet: taken
        // now, it would name "/cvs/my" instead of "/cvs/my project".
        QCOMPARE(parser
                     .feed("cvs add: scheduling file `waiting for x's lock in y' for addition\n"
                           "cvs update: [10:00:00] waiting for joe's lock in /cvs/my")
                     .messages,
                 "");
        QVERIFY(!parser.lock());
        QCOMPARE(parser.feed(" project\n").messages, "Found lock from 'joe' in '/cvs/my project'\n");
        QVERIFY(parser.lock());
    }
};

QTEST_GUILESS_MAIN(OutputParserTest)
#include "OutputParserTest.moc"

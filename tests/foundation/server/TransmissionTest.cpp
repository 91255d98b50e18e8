/*
 * Commands go out through encodeTransmission() and come back through TransmissionParser, which
 * turns a stream of bytes, cut anywhere, into commands. One test fixes the exact bytes; the others
 * feed a parser whole input, pieces or single bytes, and compare what it returns. The parser keeps
 * unfinished input between calls of feed(), so one stream has to go through one parser.
 */
#include "foundation/CapturedOutput.h"
#include "foundation/DebugOutput.h"
#include "foundation/server/Transmission.h"

#include <QTest>

using namespace Server;

namespace {

// A complete transmission with one command of type 2. Placed after damaged input, it shows whether
// the parser has found its way back.
const QByteArray alive = "<_t><c t=\"2\"/></_t>";

// Reduces the commands to their type numbers, so that one comparison covers their count, order and
// types.
QList<int> typesOf(const QList<ServerCommand>& commands)
{
    QList<int> types;
    for (const ServerCommand& command : commands)
        types.append(command.command());
    return types;
}

} // namespace

class TransmissionTest : public QObject
{
    Q_OBJECT

private slots:
    // Both ends of a connection must agree on this format, so it is fixed byte for byte. The
    // second command has neither process id nor arguments, and leaves out the attribute and the
    // element for them.
    void keepsItsWireFormat()
    {
        ApplicationId id("Quorlend", "ann", "0.0");
        id.setPid(42);
        ServerCommand request(id, ServerCommand::REQUEST);
        // Of the characters in the second argument, é becomes XML_ECUTE and the less-than sign
        // XML_LT, while ü passes unchanged.
        request.setArguments(QStringList{"quorlend", "é<ü"});

        QCOMPARE(
            encodeTransmission({request, ServerCommand(ApplicationId("A", "b", "c"), ServerCommand::OPTION)}),
            "<_t>\n"
            " <c t=\"9\">\n"
            "  <i n=\"Quorlend\" p=\"42\" u=\"ann@0.0\"/>\n"
            "  <a>\n"
            "   <c>quorlend</c>\n"
            "   <c>XML_ECUTEXML_LTü</c>\n"
            "  </a>\n"
            " </c>\n"
            " <c t=\"13\">\n"
            "  <i n=\"A\" u=\"b@c\"/>\n"
            " </c>\n"
            "</_t>\n\n");
    }

    void arrivesIntactByteByByte()
    {
        ServerCommand sent(ApplicationId("Quorlend", "zoë", "0"), ServerCommand::OPTION);
        // These arguments hold what could upset the framing or get lost: the end marker itself, a
        // lone space, quotes, a line break, and characters of three and four bytes in UTF-8.
        sent.setArguments(QStringList{"日本😀.txt", " ", "</_t> & \"a\"\r\n"});
        sent.setOption(XmlOption("NAME", Option("ü")));

        TransmissionParser parser;
        QList<ServerCommand> received;
        // Single bytes cut through tags and characters alike, so no read can be decoded on its
        // own.
        for (const char byte : encodeTransmission({sent}))
            received += parser.feed(QByteArray(1, byte));

        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].commandName(), "Option");
        QCOMPARE(received[0].id().user(), "zoë@0");
        QCOMPARE(QStringList(received[0].arguments()), QStringList(sent.arguments()));
        QCOMPARE(received[0].option().name(), "NAME");
        QCOMPARE(received[0].option().text(), "ü");
    }

    void findsMarkersSplitAcrossReads_data()
    {
        QTest::addColumn<int>("pieceSize");
        for (const int size : {1, 2, 3, 4, 5, 7})
            QTest::addRow("%d bytes a read", size) << size;
    }

    void findsMarkersSplitAcrossReads()
    {
        QFETCH(int, pieceSize);
        // Broken beginnings of markers must not hide the real marker that follows them, so the
        // types 2, 8 and 5 all arrive.
        const QByteArray input = "<_<_t</_t" + alive + "</_<_t><c t=\"8\"/></_t>\n<_t><c t=\"5\"/></_t>";

        TransmissionParser parser;
        QList<ServerCommand> received;
        for (qsizetype offset = 0; offset < input.size(); offset += pieceSize)
            received += parser.feed(input.mid(offset, pieceSize));
        QCOMPARE(typesOf(received), QList({2, 8, 5}));
    }

    void tellsOfAPeersFaultsOnce_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qsizetype>("lines");
        QTest::newRow("not tracing") << 0 << qsizetype(0);
        QTest::newRow("tracing") << 1 << qsizetype(1);
    }

    void tellsOfAPeersFaultsOnce()
    {
        QFETCH(int, level);
        // The first transmission yields its command in spite of unknown elements and attributes,
        // the second is ill-formed and yields none. A hundred rounds therefore give 100 commands,
        // but at most one report.
        const QByteArray faulty = "<_t><x/><c t=\"2\" odd=\"1\"><i n=\"A\" q=\"1\"/><a><d/></a>"
                                  "<Option><Junk/></Option></c></_t>"
                                  "<_t><c t=\"2\"></_t>";
        TransmissionParser parser;
        qsizetype commands = 0;
        DebugOutput::setLevel(level);
        const QString output = outputOf([&] {
            for (int i = 0; i < 100; ++i)
                commands += parser.feed(faulty).size();
        });
        // The level outlives this test, so it is reset before a failing comparison can leave the
        // function.
        DebugOutput::setLevel(0);

        QCOMPARE(commands, 100);
        QVERIFY(level > 0 || output.isEmpty());
        QTEST(output.count("this peer's faults"), "lines");
        QCOMPARE(output.count("unrecognized"), output.count("this peer's faults"));
    }

    void copesWithAnyInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<bool>("limitExceeded");

        const QByteArray filling(TransmissionParser::maximumSize, ' ');
        const QByteArray deep = QByteArray("<c>").repeated(30'000) + QByteArray("</c>").repeated(30'000);
        QTest::newRow("two at once") << alive + "<_t><c t=\"8\"/></_t>" << QList{2, 8} << false;
        QTest::newRow("rubbish before") << "</_t>\xff" + alive << QList{2} << false;
        QTest::newRow("ill-formed") << "<_t><c t=\"8\"></_t>" + alive << QList{2} << false;
        // The unknown element is skipped, a type that is not a number reads as 0, and an unknown
        // number stays as it is.
        QTest::newRow("odd content") << QByteArray("<_t><x/><c t=\"no\"/><c t=\"99\"/></_t>") << QList{0, 99}
                                     << false;
        QTest::newRow("many small ones")
            << (filling.left(200'000) + alive).repeated(2) << QList{2, 2} << false;
        QTest::newRow("endless rubbish") << filling + "x" << QList<int>() << true;
        // Once the limit is exceeded, the rest of the input is dropped: the first command arrives,
        // the last one does not.
        QTest::newRow("too large") << alive + "<_t>" + filling + "</_t>" + alive << QList{2} << true;
        QTest::newRow("too deep") << "<_t>" + deep + "</_t>" + alive << QList<int>() << true;
    }

    void copesWithAnyInput()
    {
        QFETCH(QByteArray, input);
        TransmissionParser parser;
        QTEST(typesOf(parser.feed(input)), "types");
        QTEST(parser.limitExceeded(), "limitExceeded");
    }
};

QTEST_GUILESS_MAIN(TransmissionTest)
#include "TransmissionTest.moc"

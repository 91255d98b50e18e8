/*
 * Feeds mutated resource files and transmissions to their readers and checks rules that must hold
 * for whatever input, since no expected output can be written down for it. A rewritten resource
 * file must either keep its other elements or leave an exact copy of the damaged input beside it.
 * A transmission must yield the same commands however its bytes are split into reads. Mutator
 * makes the cases from well-formed seeds and a list of words, and a failing case prints its input.
 */
#include "CapturedOutput.h"
#include "ScratchDirectory.h"
#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/server/Transmission.h"
#include "support/Mutator.h"

#include <QBuffer>
#include <QTest>

namespace {

// Pieces of markup, entities and references, some of them not allowed in XML. The last word nests
// to exactly the maximum depth, so it goes beyond the limit once it lands inside another element.
const QByteArrayList xmlWords = {"<",
                                 ">",
                                 "\"",
                                 "'",
                                 "&",
                                 "--",
                                 ":",
                                 "]]>",
                                 "<x>",
                                 "</x>",
                                 "<x/>",
                                 "<x:y/>",
                                 " x:y='1'",
                                 " xmlns='u'",
                                 " a='1'",
                                 "&amp;",
                                 "&#13;",
                                 "&#0;",
                                 "&#xd800;",
                                 "&e;",
                                 "\xef\xbf\xbf",
                                 "<!-- c -->",
                                 "<![CDATA[<]]>",
                                 "<?p i?>",
                                 "XML_LT",
                                 "XML_NONE",
                                 QByteArray("<x>").repeated(XmlReader::maximumDepth) +
                                     QByteArray("</x>").repeated(XmlReader::maximumDepth)};

// Mixes both ways to write an option, as child elements and as attributes, with a comment and a
// non-ASCII name, in a layout less regular than that of the next seed.
const QByteArray resources =
    "<Resources>\n"
    " <Options>\n"
    "  <SpecialOption Value=\"ROOTS\"/>\n"
    "  <Option><Name>ROOTS</Name><Value>/aXML_ECUTE</Value><flags>3</flags></Option>\n"
    "  <Option Name=\"TAB_SIZE\" Value=\"4\" Comments=\"wider\"/>\n"
    " </Options>\n"
    " <!-- by hand -->\n"
    " <Cache><File name=\"/w/ü.c\"><Comments>first words, and more words</Comments></File></Cache>\n"
    " <FileList><record file=\"/some/directory here\" time=\"1797870777\"/></FileList>\n"
    "</Resources>\n";

/// As the program writes it: a salvage finds its way back in by the indentation.
const QByteArray laidOut =
    "<Resources>\n"
    " <FileList>\n"
    "  <record file=\"/w\" time=\"1797870777\" valid=\"1\"/>\n"
    "  <record file=\"/w/sub\" time=\"1797870778\" valid=\"1\"/>\n"
    " </FileList>\n"
    " <Options>\n"
    "  <Option>\n   <Name>TAB_SIZE</Name>\n   <Value>4</Value>\n   <flags>2</flags>\n  </Option>\n"
    "  <Option>\n   <Name>ROOTS</Name>\n   <Value>/a</Value>\n   <flags>3</flags>\n  </Option>\n"
    " </Options>\n"
    " <Cache>\n"
    "  <FileInfoCache>\n"
    "   <FileInfo File=\"/w/a\" Status=\"1\"/>\n"
    "   <FileInfo File=\"/w/b\" Status=\"2\"/>\n"
    "  </FileInfoCache>\n"
    " </Cache>\n"
    "</Resources>\n";

// Elements are compared by their text, because QDomElement compares by identity and not by
// content. A null element gives empty bytes.
QByteArray textOf(const QDomElement& element)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (XmlWriter writer(&buffer); !element.isNull()) {
        writer.writeElement(element);
        writer.finish();
    }
    return buffer.data();
}

/// Reads the options of a file that holds @p input and replaces its list of files, at once or, when the file
/// is @p held, at its release. Returns what went wrong.
QByteArray faultOfRewriting(const QByteArray& input, const ScratchDirectory& scratch, bool held)
{
    const File name = scratch.write("rc", input);
    if (held)
        ResourceFile::hold(name);
    ResourceFile file(name);
    // Both elements are read before the replacement, to have something to compare with afterwards.
    const QDomElement options = file.read("Options");
    const QDomElement cache = file.read("Cache");
    Options table;
    // Only has to get through whatever the damage left of the options; the table is not compared.
    OptionStore::readOptions(options, table);

    // For a held file the release does the writing, so the checks below must come after it.
    if (!file.replace("FileList", [](XmlWriter& writer) { writer.writeCharacters("new"); }) ||
        !ResourceFile::release())
        return "not written";
    if (file.read("FileList").text() != "new")
        return "cannot be read again";
    // A fresh object looks at the file itself, and finding something to repair means that the
    // rewriting produced a damaged file.
    if (ResourceFile(name).repair())
        return "damaged as written";
    if ((scratch / "rc.damaged_0").exists())
        return "kept more than once";

    // A copy exists only if the input was found damaged, and it must match the input byte for
    // byte. It is removed because the next case uses the same directory, where a leftover would be
    // taken for its own. The other elements are not compared then, since a salvage may lose some.
    if (const File copy = scratch / "rc.damaged"; copy.exists())
        return scratch.read("rc.damaged") == input && copy.remove() ? "" : "not kept as it was";

    // Without a copy nothing of the old content is kept elsewhere, so the elements that were not
    // replaced must be unchanged.
    const bool isIntact =
        textOf(file.read("Options")) == textOf(options) && textOf(file.read("Cache")) == textOf(cache);
    return isIntact ? "" : "other elements have changed";
}

// Passes the reads to a single parser, which has to carry unfinished input from one to the next,
// and encodes the commands again, so that two runs can be compared as bytes.
QByteArray relayed(const QByteArrayList& reads)
{
    Server::TransmissionParser parser;
    QList<Server::ServerCommand> commands;
    for (const QByteArray& bytes : reads)
        commands += parser.feed(bytes);
    return Server::encodeTransmission(commands);
}

} // namespace

/// Damaged resource files and transmissions by the thousand.
class MutatedInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::setLevel(-1); }

    void rewritingAResourceFileLosesNothing()
    {
        // Declares the entity that the word "&e;" refers to, with markup as its content. In the
        // other seeds the same word is an undeclared entity.
        const QByteArray prologue =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE r [<!ENTITY e \"<x>v</x>\">]>";
        Mutator mutator({resources, prologue + resources, laidOut}, xmlWords);
        const ScratchDirectory scratch;
        for (int i = 0; i < Mutator::caseCount(); ++i) {
            const QByteArray input = mutator.next();
            QByteArray fault;
            // Cases alternate between writing at once (0, 2, 4) and writing at release (1, 3, 5).
            // The fault leaves by reference, as outputOf returns the captured text.
            outputOf([&] { fault = faultOfRewriting(input, scratch, i % 2 == 1); }, stderr);
            // Percent-encoding makes control and non-ASCII bytes visible; the characters left out
            // of it keep the markup readable.
            QVERIFY2(fault.isEmpty(), (fault + ": " + input.toPercentEncoding(" <>/=\"")).constData());
        }
    }

    void aTransmissionIsReadAlikeHoweverItIsCut()
    {
        const QByteArray request =
            "<_t>\n <c t=\"9\">\n  <i n=\"Quorlend\" p=\"42\" u=\"zoë@0.0\"/>\n"
            "  <a><c>quorlend</c><c>--replace</c><c>aXML_LTb.txt</c></a>\n </c>\n</_t>\n\n";
        const QByteArray option =
            "<_t><c t=\"13\"><i n=\"A\" u=\"b@c\"/><Option Name=\"N\" Value=\"v\"/></c></_t>";
        // The second seed puts two transmissions back to back without a line break between them,
        // so the end of the first has to be found from its tags. The added words open and close
        // transmissions in unexpected places.
        Mutator mutator({request, option + request}, xmlWords + QByteArrayList{"<_t>", "</_t>", "<c/>"});
        for (int i = 0; i < Mutator::caseCount(); ++i) {
            const QByteArray input = mutator.next();
            const QByteArray output = relayed({input});
            const QByteArray shown = input.toPercentEncoding(" <>/=\"");
            // The result of a single read is the reference for the same bytes in pieces.
            QVERIFY2(relayed(mutator.split(input)) == output, shown.constData());

            // What a server passes on, the next peer must be able to read.
            QVERIFY2(relayed({output}).count("<c t=") == output.count("<c t="), shown.constData());
        }
    }
};

QTEST_GUILESS_MAIN(MutatedInputTest)
#include "MutatedInputTest.moc"

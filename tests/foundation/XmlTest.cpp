/*
 * Checks that XmlCharacterTokens turns the given texts into tokens and back, and that XmlDocument
 * replaces a child of its top element and reports where parsing failed. The data functions supply
 * pairs of texts: the tokens are tested in both directions, the documents from before to after.
 */
#include "ScratchDirectory.h"
#include "foundation/XmlCharacterTokens.h"
#include "foundation/XmlDocument.h"

#include <QTest>

/// The character tokens and the DOM document.
class XmlTest : public QObject
{
    Q_OBJECT

private slots:
    void tokensStandForCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("markup") << "a<b & \"c\">\t\n"
                                << "aXML_LTb XML_AND XML_QUOTEcXML_QUOTEXML_GTXML_TABXML_ENDL";
        QTest::newRow("accents") << "àâäéèêëîïôöùûç"
                                 << "XML_AGRAVEXML_AHATXML_ATREMXML_ECUTEXML_EGRAVEXML_EHATXML_EYTRM"
                                    "XML_IHATXML_ITREMXML_OHATXML_OTREMXML_UGRAVEXML_UHATXML_CCED";
        // Control characters without a token move to U+FDD0 plus their code, so 0x1f becomes
        // U+FDEF; the carriage return stays. The NUL is added apart, since it would end the
        // literal.
        QTest::newRow("control characters") << QString("\x01\x1f\r") + QChar(0) << "\uFDD1\uFDEF\r\uFDD0";
        QTest::newRow("no token") << "'Éü日本 XML_"
                                  << "'Éü日本 XML_";
    }

    void tokensStandForCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(XmlCharacterTokens(text).encode(), stored);
        QCOMPARE(XmlCharacterTokens(stored).decode(), text);
    }

    void theEmptyTokenIsDropped() { QCOMPARE(XmlCharacterTokens("aXML_NONEb").decode(), "ab"); }

    void replacesOneChild_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The new child takes the place of one with the same name, or else goes last; an empty
        // document first gets a Resources element.
        QTest::newRow("empty") << ""
                               << "<Resources><A/></Resources>";
        QTest::newRow("other top element") << "<Other><B/></Other>"
                                           << "<Other><B/><A/></Other>";
        QTest::newRow("present") << "<Resources><A>old</A><B/></Resources>"
                                 << "<Resources><A/><B/></Resources>";
        QTest::newRow("absent") << "<Resources><B/></Resources>"
                                << "<Resources><B/><A/></Resources>";
    }

    void replacesOneChild()
    {
        QFETCH(QString, before);
        XmlDocument document;
        document.setContent(before);
        document.replaceChild(document.createElement("A"));
        // An indent of -1 adds no white space to the output.
        QTEST(document.toString(-1), "after");
    }

    void tellsWhereParsingFailed()
    {
        const ScratchDirectory scratch;
        // The third line closes a while b is still open.
        QFile file(scratch.write("rc", "<a>\n<b>\n</a>"));
        XmlDocument document;
        QVERIFY(!document.setContent(&file));
        // A failed parse leaves no partial document behind.
        QVERIFY(document.documentElement().isNull());

        const QString text = document.error().toString();
        // The parser's own wording between start and end is left unchecked.
        QVERIFY2(text.startsWith(file.fileName() + ": message: "), qPrintable(text));
        QVERIFY2(text.endsWith(" at line 3, column 4"), qPrintable(text));

        QVERIFY(document.setContent(QString("<a/>")));
        QCOMPARE(document.error().toString(), "message:  at line -1, column -1");
    }
};

QTEST_GUILESS_MAIN(XmlTest)
#include "XmlTest.moc"

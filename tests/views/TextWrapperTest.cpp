/*
 * Checks where a text may break and how it is cut into lines of a given width. Widths are given as
 * sample strings and measured in the default font, so the rows need no pixel counts.
 */
#include "views/TextWrapper.h"

#include <QFontMetrics>
#include <QTest>

class TextWrapperTest : public QObject
{
    Q_OBJECT

private slots:
    void marksWhereANameMayBreak()
    {
        // Makes the invisible marks readable: a zero width space, which allows a break, becomes
        // "|", and a word joiner, which forbids one, becomes "~".
        const auto marked = [](const char* text) {
            return TextWrapper::breakableText(text).replace(QChar(0x200B), '|').replace(QChar(0x2060), '~');
        };
        QCOMPARE(marked("a b.c"), "a b.|c");
        QCOMPARE(marked("f(x)"), "f|(x)");
        QCOMPARE(marked("a_[b]+c. d"), "a_|[b]|+|c. d");
        QCOMPARE(marked("it's 'x'"), "it~'s 'x~'");
    }

    void wraps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widest");
        QTest::addColumn<QString>("lines");

        QTest::newRow("fits") << "mm.mm"
                              << "mm.mm"
                              << "mm.mm";
        QTest::newRow("after punctuation") << "mm_mm.mmm"
                                           << "mm_mm.m"
                                           << "mm_mm.|mmm";
        QTest::newRow("at spaces") << "mmm  mm mm"
                                   << "mmm"
                                   << "mmm|mm|mm";
        // The run of five has no place to break, so it is cut where the width ends, into three and
        // two.
        QTest::newRow("anywhere") << "m.mmmmm"
                                  << "mmm"
                                  << "m.|mmm|mm";
        // The empty sample leaves a width of 2 pixels. Each line still takes one whole character:
        // the accent stays with its e, and the surrogate pair is not split.
        QTest::newRow("not within a character") << "e\u0301\U0001D11Em"
                                                << ""
                                                << "e\u0301|\U0001D11E|m";
        QTest::newRow("nothing") << ""
                                 << "m"
                                 << "";
    }

    void wraps()
    {
        QFETCH(QString, text);
        QFETCH(QString, widest);
        const int width = QFontMetrics(QFont()).horizontalAdvance(widest) + 2;
        const TextWrapper wrapper{QFont()};

        const QStringList lines = wrapper.lines(text, width);
        QTEST(lines.join('|'), "lines");
        QCOMPARE(wrapper.size(text, width).height(), lines.size() * wrapper.lineHeight());
    }
};

QTEST_MAIN(TextWrapperTest)
#include "TextWrapperTest.moc"

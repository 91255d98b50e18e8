/*
 * Checks searches in a text document, forward, backward and by regular expression, and the
 * replacing of matches within ranges. Each row gives a text with its selection in brackets, a
 * request and the expected result. MarkedText turns the brackets into a cursor; finds() has the
 * match marked in the same way, while replaces() compares the plain text.
 */
#include "text/editor/Cursors.h"
#include "text/search/TextSearch.h"

#include <QTest>

namespace {

using enum TextSelection::Flag;

/// A document made from a text in which "[" and "]" mark the selection.
struct MarkedText
{
    explicit MarkedText(QString text)
    {
        // The closing bracket moves back by one when the opening one is removed, hence the -1: "ab
        // [a]b" has them at 3 and 5 and selects 3 to 4.
        const auto start = static_cast<int>(text.indexOf('['));
        const auto end = static_cast<int>(text.indexOf(']')) - 1;
        document.setPlainText(text.remove('[').remove(']'));
        cursor = selecting(&document, start, end);
    }

    [[nodiscard]] QString marked(const QTextCursor& match) const
    {
        if (match.isNull())
            return "nothing";
        // The end goes in first, because "[" would shift it. An empty match shows as "[]".
        return document.toPlainText().insert(match.selectionEnd(), ']').insert(match.selectionStart(), '[');
    }

    QTextDocument document;
    QTextCursor cursor;
};

void addRow(const char* name, const QString& before, const TextSelection& request, const QString& after)
{
    QTest::newRow(name) << before << request << after;
}

void addColumns()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<TextSelection>("request");
    QTest::addColumn<QString>("after");
}

} // namespace

class TextSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void finds_data()
    {
        addColumns();
        const auto query = [](const QString& text, TextSelection::Flags flags = {}) {
            return TextSelection(text, {}, flags);
        };
        addRow("next", "[ab] AB ab", query("ab"), "ab [AB] ab");
        addRow("case", "[ab] AB ab", query("ab", CASE_SENSITIVE), "ab AB [ab]");
        addRow("whole word", "[]abc ab", query("ab", ENTIRE_WORD), "abc [ab]");
        addRow("wraps", "ab ab[]", query("ab"), "[ab] ab");
        addRow("absent", "[]ab", query("x"), "nothing");
        addRow("grows in place", "ab [a]b ab", query("ab", NO_INCREMENT), "ab [ab] ab");
        addRow("backward", "ab ab [ab]", query("ab", BACKWARD), "ab [ab] ab");
        addRow("backward wraps", "[]ab ab", query("ab", BACKWARD), "ab [ab]");
        addRow("backward grows in place", "a [a]aaa", query("aa", BACKWARD | NO_INCREMENT), "a [aa]aa");
        // A match may start where the selection does, but not after it: in "ab aab" with 3 to 4
        // selected, the "ab" at 4 is passed over for the one at 0.
        addRow("backward never advances", "ab [a]ab", query("ab", BACKWARD | NO_INCREMENT), "[ab] aab");
        addRow("expression skips its match", "[12] 34", query("\\d+", REGEXP), "12 [34]");
        addRow("expression ignores whole word", "[]abc", query("b", REGEXP | ENTIRE_WORD), "a[b]c");
        addRow("line start", "a[]a\nab", query("^a", REGEXP), "aa\n[a]b");
        addRow("line end", "[]aba\nb", query("a$", REGEXP), "ab[a]\nb");
        addRow("across the cursor", "ab[]cd", query("b.d", REGEXP), "a[bcd]");
        // The empty match at the cursor is skipped, or a repeated search would stay there.
        addRow("empty match advances", "[]a\nb", query("^", REGEXP), "a\n[]b");
        addRow("words beyond ASCII", "[] été", query("\\w+", REGEXP), " [été]");
        addRow("expression backward", "12 34 [56]", query("\\d+", REGEXP | BACKWARD), "12 [34] 56");
        addRow("backward across the cursor", "ab[]cd", query("b.d", REGEXP | BACKWARD), "a[bcd]");
        addRow("invalid", "[]a(", query("a(", REGEXP), "nothing");
    }

    void finds()
    {
        QFETCH(QString, before);
        QFETCH(TextSelection, request);
        MarkedText text(before);
        const TextSearch search(text.document, request);
        const auto find = request.flag(BACKWARD) ? &TextSearch::findBackward : &TextSearch::findForward;
        QTEST(text.marked((search.*find)(text.cursor, true)), "after");
    }

    void wrapsOnlyWhenAsked()
    {
        // The cursor stands between the letters, so each of these searches could succeed only by
        // going round an end.
        MarkedText text("a[]b");
        QVERIFY(TextSearch(text.document, TextSelection("a")).findForward(text.cursor, false).isNull());
        QVERIFY(TextSearch(text.document, TextSelection("b")).findBackward(text.cursor, false).isNull());
    }

    void replaces_data()
    {
        addColumns();
        addRow("growing", "[aaa]", TextSelection("a", "aa"), "aaaaaa");
        // The range is 3 to 10. The last "ab", at 9 to 11, reaches beyond it and stays.
        addRow("within the range", "ab [ab ab a]b", TextSelection("ab", ""), "ab   ab");
        addRow("literally", "[a1 b2]", TextSelection("(\\d)", "\\1", REGEXP), "a\\1 b\\1");
        addRow("real line starts", "a[a\naa]", TextSelection("^a", "x", REGEXP), "aa\nxa");
        addRow("line ends", "[a\nb]", TextSelection("$", ";", REGEXP), "a;\nb;");
        // The range ends at 4, where the line of c begins, and the empty match there does not
        // count. In the next row the one at the end does, as no line break comes before it.
        addRow("not the line after", "[a\nb\n]c", TextSelection("^", "> ", REGEXP), "> a\n> b\nc");
        addRow("empty matches end", "[ab]", TextSelection("x?", "-", REGEXP), "-a-b-");
        addRow("line breaks", "[a\nb\nc]", TextSelection("\\n", ", ", REGEXP), "a, b, c");
    }

    void replaces()
    {
        QFETCH(QString, before);
        QFETCH(TextSelection, request);
        MarkedText text(before);
        const QString untouched = text.document.toPlainText();
        TextSearch(text.document, request)
            .replaceIn({{text.cursor.selectionStart(), text.cursor.selectionEnd()}}, [](int) {});
        QTEST(text.document.toPlainText(), "after");

        // All replacements have to form one step, since a single undo must bring the text back.
        text.document.undo();
        QCOMPARE(text.document.toPlainText(), untouched);
    }
};

QTEST_MAIN(TextSearchTest)
#include "TextSearchTest.moc"

/*
 * Types into the editor and clicks and steps through the list of one chooser, checking after each
 * move which row is selected and what the editor says.
 */
#include "ViewTesting.h"
#include "views/TextEncodingWidget.h"

#include <QLineEdit>
#include <QTreeView>

class TextEncodingWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void anEncodingIsFoundByTypingAndChosen()
    {
        TextEncodingWidget widget;
        QVERIFY(showActive(widget));
        auto& list = *widget.findChild<QTreeView*>();
        auto& editor = *widget.findChild<QLineEdit*>();

        editor.selectAll();
        QTest::keyClicks(&editor, "iso-8859-9");
        QCOMPARE(selectedNames(list), "ISO-8859-9");
        // No name matches the longer text, so the last match stays selected while the editor keeps
        // what was typed.
        QTest::keyClicks(&editor, "x");
        QCOMPARE(selectedNames(list), "ISO-8859-9");
        QCOMPARE(editor.text(), "iso-8859-9x");

        clickRow(list, list.currentIndex());
        QCOMPARE(editor.text(), "ISO-8859-9");
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(editor.text(), "ISO-8859-10");

        widget.setEncoding("latin1");
        // An unknown name leaves the choice made through the alias.
        widget.setEncoding("no such encoding");
        QCOMPARE(selectedNames(list), "ISO-8859-1");
        QCOMPARE(editor.text(), "ISO-8859-1");
    }
};

QTEST_MAIN(TextEncodingWidgetTest)
#include "TextEncodingWidgetTest.moc"

/*
 * Tests the editable lists of options: the list box with its dialog for one value, the variant for
 * colours, the run-time dialog and the one that shows the environment. The helpers look at a list
 * from two sides: valuesOf() tells what is stored and in which order, rowsOf() what is shown. A
 * list box hands its rows over in write(), whereas the run-time dialog changes the live table with
 * each edit that alters a value. Editing needs a window that is shown and active, so shownList()
 * comes first.
 */
#include "options/OptionDialog.h"
#include "options/SystemEnvironmentDialog.h"
#include "options/lists/ColorOptionListBox.h"
#include "options/lists/EditDialog.h"
#include "support/TestApplication.h"
#include "support/gui/ConfigurationUser.h"
#include "support/gui/ModalAnswer.h"
#include "views/TreeView.h"

#include <QSignalSpy>

using namespace ConfigurationUser;

namespace {

QStringList valuesOf(const Options& options)
{
    QStringList values;
    for (const Option& option : options.specialOptions("LIST"))
        values.append(option.text());
    return values;
}

QStringList valuesOf(const OptionListBox& box)
{
    Options options;
    box.write(options);
    return valuesOf(options);
}

/// Returns the values that the list shows, in its order, and the one marked as the default after them.
QString rowsOf(const TreeView& list)
{
    QStringList rows;
    QString marked = "none";
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        rows.append(list.model()->index(row, OptionModel::VALUE).data().toString());
        // The mark is an icon, so a decoration in this column makes the row the default. Three
        // rows with "b" marked give "a b c / b", and without a mark "none" follows the slash.
        if (!list.model()->index(row, OptionModel::CURRENT).data(Qt::DecorationRole).isNull())
            marked = rows.last();
    }
    return rows.join(' ') + " / " + marked;
}

TreeView& shownList(QWidget& window)
{
    window.show();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    return *window.findChild<TreeView*>();
}

/// Clicks @p button, and answers the dialog that it opens.
void enter(OptionListBox& box, const QString& button, const QString& text, bool toggleDefault = false)
{
    // Prepared before the click, which returns when the dialog has closed. toggleDefault reverses
    // the check box, whatever its state: a new value starts as the default, so true adds it
    // without the mark.
    auto answer = ModalAnswer::to<EditDialog>([&](EditDialog& dialog) {
        retype(dialog.editor(), text);
        if (toggleDefault)
            toggle(dialog.checkBox());
        ModalAnswer::click(dialog, "Ok");
    });
    ModalAnswer::click(box, button);
}

} // namespace

class OptionListsTest : public QObject
{
    Q_OBJECT

private slots:
    void theListBoxEditsSeveralValues()
    {
        Options options;
        options.keep("LIST");
        options.add("LIST", Option("m"));
        options.add("LIST", Option("built in", Option::NONE));

        OptionListBox box(nullptr, "LIST");
        QSignalSpy modified(&box, &OptionListBox::modified);
        box.read(options);
        QVERIFY(!offers(box, "Remove") && !offers(box, "Edit") && !offers(box, "Default"));
        TreeView& list = shownList(box);
        QCOMPARE(valuesOf(box), (QStringList{"m", "built in"}));

        enter(box, "Add", "z");
        enter(box, "Add", "a", true);
        // "z" was added as the default and comes first. The others follow by name, so "a" is ahead
        // of "built in" and "m".
        QCOMPARE(valuesOf(box), (QStringList{"z", "a", "built in", "m"}));

        click(list, cell(list, OptionModel::VALUE, "z"));
        enter(box, "Edit", "y");
        editInPlace(list, cell(list, OptionModel::VALUE, "m"), "n");
        QCOMPARE(valuesOf(box), (QStringList{"y", "a", "built in", "n"}));
        QCOMPARE(modified.size(), 4);

        ModalAnswer::click(box, "Default");
        // The row edited last, "n", is still the current one, so the button acts on it.
        QCOMPARE(valuesOf(box).first(), "n");

        list.selectAll();
        QTest::keyClick(&list, Qt::Key_Delete);
        // Delete passes over the value that was added with Option::NONE, even when it is selected
        // with the rest.
        QCOMPARE(valuesOf(box), QStringList{"built in"});
        QVERIFY(!offers(box, "Remove"));
    }

    void anEmptiedRowGoesAndTakesNoOtherWithIt()
    {
        Options options;
        options.keep("LIST");
        for (const char* value : {"a", "b", "c"})
            options.add("LIST", Option(value));
        OptionListBox box(nullptr, "LIST");
        box.read(options);
        TreeView& list = shownList(box);

        // The backspace empties the editor, and a row without text is dropped: 3 - 1 + 1 leaves
        // three rows after the addition.
        editInPlace(list, cell(list, OptionModel::VALUE, "b"), "\b");
        enter(box, "Add", "d");
        QCOMPARE(list.model()->rowCount(), 3);
        QCOMPARE(valuesOf(box), (QStringList{"d", "a", "c"}));
    }

    // Each row gives the way of editing, the row to start from, the new text and the expected list
    // with its mark. The cases share one rule: text that is already listed merges the two rows,
    // and the remaining one is the default if either was. Editing "b", the default, into "c" gives
    // "a c / c", while editing "a" into "b" gives "b c / b".
    void aValueIsListedOnceAndKeepsItsMark_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toggleDefault");
        QTest::addColumn<QString>("rows");

        // The list starts as "a b c", with "b" the default.
        QTest::newRow("adding the default again") << "Add"
                                                  << ""
                                                  << "b" << true << "a b c / b";
        QTest::newRow("adding a listed value") << "Add"
                                               << ""
                                               << "c" << true << "a b c / b";
        QTest::newRow("adding a listed value as default") << "Add"
                                                          << ""
                                                          << "c" << false << "a b c / c";
        QTest::newRow("editing a value into the default") << "Edit"
                                                          << "a"
                                                          << "b" << false << "b c / b";
        QTest::newRow("editing the default into a listed value") << "Edit"
                                                                 << "b"
                                                                 << "c" << false << "a c / c";
        QTest::newRow("editing a value into another") << "Edit"
                                                      << "c"
                                                      << "a" << false << "a b / b";
        QTest::newRow("in place into the default") << "in place"
                                                   << "c"
                                                   << "b" << false << "a b / b";
        QTest::newRow("in place into a listed value") << "in place"
                                                      << "a"
                                                      << "c" << false << "b c / b";
    }

    void aValueIsListedOnceAndKeepsItsMark()
    {
        QFETCH(QString, how);
        QFETCH(QString, row);
        QFETCH(QString, text);
        QFETCH(bool, toggleDefault);
        Options options;
        options.keep("LIST");
        // "b" goes in first and so is the default; the list shows the values by name all the same.
        for (const char* value : {"b", "a", "c"})
            options.add("LIST", Option(value));

        OptionListBox box(nullptr, "LIST");
        box.read(options);
        TreeView& list = shownList(box);
        QCOMPARE(rowsOf(list), "a b c / b");

        if (how == "in place") {
            editInPlace(list, cell(list, OptionModel::VALUE, row), text);
        } else {
            if (!row.isEmpty())
                click(list, cell(list, OptionModel::VALUE, row));
            enter(box, how, text, toggleDefault);
        }
        QTEST(rowsOf(list), "rows");

        box.write(options);
        const QString marked = rowsOf(list).section(" / ", 1);
        // The table still held the three values it was read from, so equal sizes show that write()
        // replaces the list and does not append to it.
        QCOMPARE(options.specialOptions("LIST").size(), list.model()->rowCount());
        QCOMPARE(options.specialOptions("LIST").first().text(), marked);
        QVERIFY(options.specialOptions("LIST").first().isCurrent());
    }

    void theColourListBoxTakesOnlyColours()
    {
        ColorOptionListBox box(nullptr, "LIST");
        box.read(Options());
        const TreeView& list = shownList(box);

        enter(box, "Add", "");
        enter(box, "Add", "#ff0080");
        // The empty text added no row. In the other, 0xff is 255 and 0x80 is 128; the last number
        // is the alpha of an opaque colour.
        QCOMPARE(valuesOf(box), QStringList{"255,0,128,255"});

        const auto swatch = cell(list, OptionModel::VALUE, "#ff0080").data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(swatch.pixmap(32).toImage().pixelColor(16, 16), QColor(255, 0, 128));
    }

    void theRunTimeDialogEditsTheLiveTableAndTakesItBack()
    {
        TestApplication application;
        Options& options = OptionStore::get();
        options.setRaw("PLAIN", "before");
        options.keep("LIST");
        for (const char* value : {"one", "two", "three"})
            options.add("LIST", Option(value));

        QSignalSpy changes(&application, &BaseCoreApplication::configurationChanged);
        const QPointer dialog = new OptionDialog(nullptr);
        TreeView& list = shownList(*dialog);

        editInPlace(list, cell(list, OptionModel::VALUE, "before"), "before");
        QCOMPARE(changes.size(), 0);
        editInPlace(list, cell(list, OptionModel::VALUE, "before"), "after all");
        editInPlace(list, cell(list, OptionModel::VALUE, "two"), "2");
        QCOMPARE(options.text("PLAIN"), "after all");
        // The edited value moves to the end here: "two" was second and "2" is third.
        QCOMPARE(valuesOf(options), (QStringList{"one", "three", "2"}));
        QCOMPARE(changes.size(), 2);

        ModalAnswer::click(*dialog, "Reload");
        // Reload restores the values from when the dialog was opened, the order of the list
        // included, and sends a signal of its own.
        QCOMPARE(options.text("PLAIN"), "before");
        QCOMPARE(valuesOf(options), (QStringList{"one", "two", "three"}));
        QCOMPARE(changes.size(), 3);

        ModalAnswer::click(*dialog, "Close");
        // The dialog is deleted after it has been closed; the QPointer turns null when that has
        // happened, which may take some turns of the event loop.
        QTRY_VERIFY(!dialog);
    }

    void theEnvironmentIsSplitAtTheFirstEqualsSign()
    {
        qputenv("QUORLEND_SAMPLE", "b=c");
        SystemEnvironmentDialog dialog(nullptr);

        const QModelIndex value = cell(*dialog.findChild<TreeView*>(), OptionModel::NAME, "QUORLEND_SAMPLE")
                                      .siblingAtColumn(OptionModel::VALUE);
        // A split at the last sign would leave "c" here and put "b" into the name.
        QCOMPARE(value.data(), "b=c");
        QVERIFY(!value.flags().testFlag(Qt::ItemIsEditable));
    }
};

QTEST_MAIN(OptionListsTest)
#include "OptionListsTest.moc"

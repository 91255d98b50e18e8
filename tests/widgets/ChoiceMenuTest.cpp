/*
 * Checks the menus that offer one choice out of several: icon sizes, tool button styles and text
 * encodings. Each is set by select(), which moves the check mark silently, or by the user, whose
 * choice is reported by a signal. The order of encoding names is checked on its own as well.
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/TextEncodingMenu.h"
#include "widgets/TextEncodingString.h"
#include "widgets/ToolBarMenu.h"

#include <QPointer>
#include <QSignalSpy>

class ChoiceMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void iconSizesAreOfferedAndReported()
    {
        IconSizeMenu menu;
        QCOMPARE(shownEntries(menu), (QStringList{"System Default", "Small (16x16)", "Medium (22x22)",
                                                  "Large (32x32)", "Huge (48x48)"}));
        const QStringList large = shownEntries(IconSizeMenu(nullptr, true));
        QCOMPARE(large.first(), "Small (16x16)");
        QCOMPARE(large.last(), "Maximum (256x256)");

        const QSignalSpy selected(&menu, &IconSizeMenu::iconSizeSelected);
        menu.select(IconSize::Medium);
        // Leaves the check on Medium. Neither call to select() emits the signal, so the click
        // below accounts for the single report.
        menu.select(IconSize::Oversized);
        QCOMPARE(checkedEntries(menu), QStringList{"Medium (22x22)"});

        clickEntry(menu, 3);
        QCOMPARE(checkedEntries(menu), QStringList{"Large (32x32)"});
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].value<IconSize::Size>(), IconSize::Large);
    }

    void toolBarMenuReportsTextPositionsAndGoesWhenClosed()
    {
        // The test never deletes the menu: closing it must do so. The pointer then turns null,
        // perhaps only after more events, hence the waiting check.
        const QPointer menu = new ToolBarMenu;
        QCOMPARE(shownEntries(*menu), (QStringList{"Text position", "Icon size"}));

        ToolButtonStyleMenu& styles = menu->toolButtonStyleMenu();
        const QSignalSpy selected(&styles, &ToolButtonStyleMenu::styleSelected);
        styles.select(Qt::ToolButtonIconOnly);
        QCOMPARE(checkedEntries(styles), QStringList{"No Text"});
        clickEntry(styles, 0);
        clickEntry(styles, 4);
        // The first entry reports -1, which is no Qt::ToolButtonStyle, and the fifth reports 3,
        // Qt::ToolButtonTextUnderIcon. The earlier select() adds nothing.
        QCOMPARE(QList<QVariantList>(selected), (QList<QVariantList>{{-1}, {3}}));

        menu->popup({100, 100});
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu);
    }

    void encodingsSortNumbersByValue_data()
    {
        QTest::addColumn<QByteArray>("lesser");
        QTest::addColumn<QByteArray>("greater");
        // Plain text order would put "ISO-8859-10" before "ISO-8859-2", as "1" sorts before "2". A
        // name that begins another one comes first, with or without a number in the rest.
        for (const auto& [lesser, greater] : {std::pair{"ISO-8859-2", "ISO-8859-10"},
                                              {"UTF-16", "UTF-16BE"},
                                              {"UTF-16BE", "UTF-16LE"},
                                              {"Big5", "Big5-HKSCS"},
                                              {"EUC-JP", "EUC-KR"},
                                              {"UTF-", "UTF-8"}})
            QTest::addRow("%s before %s", lesser, greater) << QByteArray(lesser) << QByteArray(greater);
    }

    void encodingsSortNumbersByValue()
    {
        QFETCH(QByteArray, lesser);
        QFETCH(QByteArray, greater);
        QVERIFY(TextEncodingString(lesser) < TextEncodingString(greater));
        // Sorting needs a strict order: never both ways round, and never a name before itself.
        QVERIFY(!(TextEncodingString(greater) < TextEncodingString(lesser)));
        QVERIFY(!(TextEncodingString(lesser) < TextEncodingString(lesser)));
    }

    void encodingsAreListedOnceAndFoundByAlias()
    {
        TextEncodingMenu menu;
        QStringList names = shownEntries(menu);
        // removeDuplicates() returns how many it removed, so 0 means that each name was there
        // once.
        QCOMPARE(names.removeDuplicates(), 0);
        QVERIFY(names.indexOf("ISO-8859-2") < names.indexOf("ISO-8859-10"));

        const QSignalSpy changed(&menu, &TextEncodingMenu::encodingChanged);
        menu.select("latin1");
        menu.select("no such encoding");
        QCOMPARE(checkedEntries(menu), QStringList{"ISO-8859-1"});

        // The entry is already checked, yet choosing it is reported, and with the proper name
        // instead of the alias.
        menu.actions().at(names.indexOf("ISO-8859-1"))->trigger();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toByteArray(), "ISO-8859-1");
    }
};

QTEST_MAIN(ChoiceMenuTest)
#include "ChoiceMenuTest.moc"

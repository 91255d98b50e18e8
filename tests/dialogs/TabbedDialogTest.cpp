/*
 * Tests a dialog whose pages are chosen from a list. Pages are added with or without icon,
 * description and permission to fill the height, and each returns a widget whose layout takes the
 * content. The visible labels then tell which page is shown and under which heading.
 */
#include "dialogs/TabbedDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "views/SimpleListView.h"

#include <QLabel>
#include <QTest>

class TabbedDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesAreChosenFromTheList()
    {
        TabbedDialog dialog(nullptr);
        auto* top = new QLabel("at the top");
        auto* filling = new QLabel("filling");
        dialog.addPage(IconEngine::get(IconNames::home), "Zebra", "All about zebras")
            .layout()
            ->addWidget(top);
        // The empty description makes the title "Ant" the heading of the page. The last argument
        // lets the content take all the height, while the label of the first page keeps the height
        // of its size hint.
        dialog.addPage("Ant", {}, true).layout()->addWidget(filling);
        dialog.addPage("Mole");
        dialog.resize(600, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        const auto visibleTexts = [&dialog] {
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                // Labels on the pages not chosen exist as well, but are not visible.
                if (label->isVisible())
                    texts << label->text();
            }
            return texts;
        };
        QCOMPARE(visibleTexts(), QStringList({"All about zebras", "at the top"}));
        QCOMPARE(top->height(), top->sizeHint().height());

        const auto* list = dialog.findChild<SimpleListView*>();
        // The list keeps the order of adding: "Ant" is in row 1, after "Zebra".
        const QModelIndex ant = list->model()->index(1, 0);
        QCOMPARE(ant.data(), "Ant");
        QVERIFY(!ant.data(Qt::DecorationRole).isValid());
        QVERIFY(ant.siblingAtRow(0).data(Qt::DecorationRole).isValid());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(ant).center());
        QCOMPARE(visibleTexts(), QStringList({"Ant", "filling"}));
        // The layout may need another turn of the event loop before the label fills most of the
        // 500 pixels.
        QTRY_VERIFY(filling->height() > 400);

        dialog.addPage("Bee");
        // A page added later must not take the selection away.
        QCOMPARE(list->currentIndex().data(), "Ant");
    }
};

QTEST_MAIN(TabbedDialogTest)
#include "TabbedDialogTest.moc"

/*
 * Checks a menu that leaves out disabled actions and the separators they make useless. Menus are
 * filled by adding or inserting actions, and the entries shown are compared. The last test opens
 * the menu through a real context menu request on a view.
 */
#include "support/gui/WidgetProbes.h"
#include "widgets/ContextMenu.h"

#include <QTimer>
#include <QTreeWidget>

class ContextMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void leavesOutWhatIsDisabled_data()
    {
        QTest::addColumn<bool>("hiding");
        // Capitals are enabled and small letters disabled; ">" is a submenu.
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("shown");
        // Without b two separators would meet, and one is shown.
        QTest::newRow("one separator for two") << true << "A-b-C"
                                               << "A-C";
        QTest::newRow("none at the end") << true << "A-b"
                                         << "A";
        // The submenu counts as a shown entry, so the separator before it stays although b is
        // gone.
        QTest::newRow("one before a submenu") << true << "A-b>"
                                              << "A->";
        QTest::newRow("switched off") << false << "A-b-C-"
                                      << "A-b-C-";
    }

    void leavesOutWhatIsDisabled()
    {
        QFETCH(bool, hiding);
        QFETCH(QString, added);
        BaseContextMenu menu;
        menu.setHideDisabledActions(hiding);
        for (const QChar entry : added) {
            if (entry == '-') {
                menu.addSeparator();
            } else if (entry == '>') {
                menu.addMenu(new QMenu(entry, &menu));
            } else {
                auto* action = new QAction(entry, &menu);
                // Only capitals count as upper case, so "b" becomes a disabled action.
                action->setEnabled(entry.isUpper());
                menu.addAction(action);
            }
        }
        QTEST(shownEntries(menu).join(""), "shown");
    }

    void insertsOnlyWhatIsEnabled()
    {
        QAction enabled("A");
        QAction disabled("b");
        disabled.setEnabled(false);
        BaseContextMenu menu;
        menu.setHideDisabledActions(true);
        QAction* last = menu.addAction("Z");
        menu.addSeparator();
        menu.insertAction(last, &enabled);
        menu.insertAction(last, &disabled);
        // Both actions went in before Z, but b is disabled and left out. The separator after Z has
        // nothing to separate and is not shown either.
        QCOMPARE(shownEntries(menu), (QStringList{"A", "Z"}));
    }

    void opensAtTheClickAndHidesDisabledActionsMeanwhile()
    {
        QTreeWidget view;
        ContextMenu menu(&view);
        menu.addAction("Open");
        QAction* remove = menu.addAction("Remove");
        menu.setHideDisabledActions(true);
        remove->setEnabled(false);
        QVERIFY(showExposed(view));

        QStringList shown;
        QPoint offset;
        const QPoint click(30, 20);
        // The request below does not return while the menu is open. The timer therefore fires
        // inside the menu's own event loop, notes what is shown and closes the menu; without it
        // the test would hang.
        QTimer::singleShot(0, &menu, [&] {
            shown = shownEntries(menu);
            offset = view.viewport()->mapFromGlobal(menu.pos()) - click;
            menu.close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, click, view.viewport()->mapToGlobal(click));
        QApplication::sendEvent(view.viewport(), &request);

        QCOMPARE(shown, QStringList{"Open"});
        // The menu's corner lies exactly on the click.
        QCOMPARE(offset, QPoint());
        // Hiding lasts only while the menu is open: the action is visible again afterwards, but
        // still disabled.
        QVERIFY(remove->isVisible());
        QVERIFY(!remove->isEnabled());
    }
};

QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"

/*
 * Tests a manager that holds help topics and the windows it opens to show them. Topics are
 * installed as a flat list of labels and pages in turn, and triggering the display action opens a
 * window with the topics of that moment. Later installs do not change an open window, but the
 * windows do not outlive the manager. The tests hold them by QPointer to see when they are
 * deleted.
 */
#include "dialogs/HelpDialog.h"
#include "dialogs/HelpManager.h"
#include "foundation/Util.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

namespace {

// The new window is the help dialog that was not among the top-level widgets before the trigger,
// so it is found even while older help windows are open. Returns null if none appeared.
QPointer<Base::HelpDialog> openHelp(const Base::HelpManager& manager)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    manager.displayAction()->trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Base::HelpDialog*>(window); dialog && !before.contains(dialog))
            return dialog;
    }
    return nullptr;
}

QStringList topics(const Base::HelpDialog* dialog)
{
    QStringList labels;
    const QAbstractItemModel* model = dialog->findChild<QTreeView*>()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        labels << model->index(row, 0).data().toString();
    return labels;
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void eachWindowKeepsTheTopicsOfItsOpening()
    {
        QPointer<Base::HelpDialog> first;
        {
            Base::HelpManager manager(nullptr);
            manager.install({"Old", "gone"});
            // This replaces the earlier "Old" topic. A label at the end without a page is dropped.
            manager.install({"Zebra", "z", "Ant", "a", "lone label"});
            // With false the topics are added to those already there. The empty label ends the
            // list, so "Bee" does not arrive, and the result is Zebra, Ant, Mole in the order of
            // installing, unsorted.
            manager.install({"Mole", "m", "", "after the end", "Bee", "b"}, false);
            first = openHelp(manager);

            manager.install({});
            QCOMPARE(topics(openHelp(manager)), QStringList());
            QCOMPARE(topics(first), QStringList({"Zebra", "Ant", "Mole"}));
        }
        // The manager is gone by now, and its open window with it.
        QVERIFY(!first);
    }

    void pagesAreRead()
    {
        TestApplication application;
        Base::HelpManager manager(nullptr);
        manager.setWindowTitle("The Book");
        manager.install({"One", "<b>First</b> page", "Two", QString("second ").repeated(100)});
        QCOMPARE(manager.displayAction()->text(), "The Book");

        const QPointer<Base::HelpDialog> dialog = openHelp(manager);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->windowTitle(), Util::windowTitle("The Book"));
        QCOMPARE(dialog->size(), QSize(750, 500));
        auto* page = dialog->findChild<QTextEdit*>();
        // The page is read-only: the typed keys must leave its text as it was.
        QTest::keyClicks(page, "typed");
        QCOMPARE(page->toPlainText(), "First page");

        const auto* list = dialog->findChild<QTreeView*>();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QVERIFY(page->toPlainText().startsWith("second"));

        QApplication::setFont(QFont("Serif", 17));
        // The page follows the application's font, but the option for wrapping text must not touch
        // it: help keeps wrapping at the window's width.
        application.configure("WRAP_TEXT", false);
        QCOMPARE(page->font().pointSize(), 17);
        QCOMPARE(page->lineWrapMode(), QTextEdit::WidgetWidth);

        dialog->setItems({});
        QCOMPARE(page->toPlainText(), "");

        ModalAnswer::click(*dialog, "Close");
        // The closed dialog is deleted a little later by the event loop, so the test has to wait
        // for the pointer to become null.
        QTRY_VERIFY(!dialog);
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"

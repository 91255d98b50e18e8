/*
 * Drives a debug menu and the dialogs it opens, with real key presses, triggered actions and
 * button clicks. The flags given to the menu's constructor choose its entries, so most tests build
 * a menu with just the entries they trigger. Two tests first show an active window and then look
 * for the dialogs among its children. Table contents are read by row name through the tree view of
 * a dialog, after its button for refreshing has been clicked.
 */
#include "debug/CounterDialog.h"
#include "debug/DebugMenu.h"
#include "debug/IconCacheDialog.h"
#include "icons/CustomPixmap.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "options/OptionDialog.h"
#include "options/SystemEnvironmentDialog.h"
#include "support/gui/ConfigurationUser.h"
#include "support/gui/ModalAnswer.h"
#include "views/TreeView.h"

using namespace ConfigurationUser;

namespace {

// Tests whose menu has no parent look for the opened dialogs among this window's children. The
// caller must therefore hold the returned pointer for as long as it uses them, since the window
// deletes its children with itself.
std::unique_ptr<QWidget> activeWindow()
{
    auto window = std::make_unique<QWidget>();
    window->show();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    return window;
}

QVariant shownFor(const QWidget& dialog, const QString& name, int column)
{
    // The row is found by its name in column 0, and the value is then taken from the same row, so
    // the test does not depend on the order of rows.
    return cell(*dialog.findChild<TreeView*>(), 0, name).siblingAtColumn(column).data();
}

} // namespace

class DebugMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void showsOnlyWhileShiftIsDown()
    {
        QMenu help;
        help.addAction("About");
        const QAction* entry = help.addMenu(new DebugMenu(&help));
        help.popup({100, 100});

        // Another modifier comes first, to show that it is Shift and not just any key that reveals
        // the entry.
        QTest::keyClick(&help, Qt::Key_Control);
        QVERIFY(!entry->isVisible());
        QTest::keyPress(&help, Qt::Key_Shift);
        QVERIFY(entry->isVisible());
        QTest::keyRelease(&help, Qt::Key_Shift);
        QVERIFY(!entry->isVisible());
    }

    void theCountersAreLiveAndSurviveTheirWindow()
    {
        DebugMenu menu(nullptr, DebugMenu::Counters);
        // The window dies at the end of each round and takes its dialog along. The second round
        // shows that the same menu can open a new one under another window.
        for (int round = 0; round < 2; ++round) {
            const auto window = activeWindow();
            std::vector<CustomPixmap> pixmaps(3);
            menu.actions().first()->trigger();
            // The second trigger must come back to the open dialog, so exactly one is found below.
            menu.actions().first()->trigger();

            const auto dialogs = window->findChildren<CounterDialog*>();
            QCOMPARE(dialogs.size(), 1);
            QCOMPARE(shownFor(*dialogs.first(), "CustomPixmap", CounterModel::COUNT), 3);
            pixmaps.clear();
            ModalAnswer::click(*dialogs.first(), "Reload");
            QCOMPARE(shownFor(*dialogs.first(), "CustomPixmap", CounterModel::COUNT), 0);
        }
    }

    void theIconCacheShowsFilesAndSizes()
    {
        DebugMenu menu(nullptr, DebugMenu::IconCache);
        menu.actions().first()->trigger();
        auto& dialog = *menu.findChild<IconCacheDialog*>();

        // The icon is requested only after the dialog has opened, so the row is looked up after a
        // click on "Update".
        QVERIFY(!IconEngine::get(IconNames::folder).isNull());
        ModalAnswer::click(dialog, "Update");
        QCOMPARE(shownFor(dialog, IconNames::folder, IconCacheModel::FILES),
                 ":/icons/32x32/folder.png\n:/icons/48x48/folder.png\n:/icons/128x128/folder.png");
        QCOMPARE(shownFor(dialog, IconNames::folder, IconCacheModel::SIZES), "32x32, 48x48, 128x128");
    }

    void opensTheEnvironmentAndTheOptions()
    {
        const auto window = activeWindow();
        const DebugMenu menu(nullptr, DebugMenu::SystemEnvironment | DebugMenu::RunTimeOptions);
        for (QAction* action : menu.actions())
            action->trigger();

        QVERIFY(window->findChild<SystemEnvironmentDialog*>()->isVisible());
        QVERIFY(window->findChild<OptionDialog*>()->isVisible());
    }
};

QTEST_MAIN(DebugMenuTest)
#include "DebugMenuTest.moc"

/*
 * Shows the recent-files menu as a real popup and compares its entries, the files it announces and
 * the list it works on. Each test owns the FileList that it passes to the menu, so what was done
 * through the menu can be read from the list afterwards.
 */
#include "Gestures.h"
#include "files/FileList.h"
#include "framework/QuestionDialog.h"
#include "navigation/RecentFilesMenu.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"

#include <QTemporaryDir>
#include <QTest>

class RecentFilesMenuTest : public QObject
{
    Q_OBJECT

    static QStringList use(QMenu& menu, const QString& choice = {})
    {
        // QMenu::exec() returns when the menu has closed, so the call is handed to the helper,
        // which has to act while it runs.
        return Gestures::useMenu([&menu] { menu.exec({100, 100}); }, choice);
    }

private slots:
    void listsByNameOrByDateAndOpensTheChoice()
    {
        TestApplication application;
        FileList list;
        list.setCheck(false);
        list.set({FileRecord("/b", TimeStamp(2)), FileRecord("/R&D", TimeStamp(3)),
                  FileRecord("/c", TimeStamp(1))});
        RecentFilesMenu menu(nullptr, list);
        QStringList opened;
        connect(&menu, &RecentFilesMenu::fileSelected, this,
                [&](const FileRecord& record) { opened << record.file(); });

        QCOMPARE(use(menu, "/R&D"), QStringList({"Clean", "/R&D", "/b", "/c"}));
        QCOMPARE(opened, {"/R&D"});

        menu.setCurrentFile(File("/b/"));
        application.configure("SORT_FILES_BY_DATE", true);
        // By the stamps 2 for "/b" and 3 for "/R&D", "/b" would be in the middle; it is last
        // because setCurrentFile() made it the latest, matching it despite the trailing slash.
        QCOMPARE(use(menu), QStringList({"Clean", "/c", "/R&D", "/b"}));
        QVERIFY(menu.actions().last()->isChecked());

        QVERIFY(menu.openLastValidFile());
        menu.openFile("/new/");
        menu.remove("/c/");
        // mid(1) skips the "/R&D" chosen above. The size stays 3: "/new" came in and "/c" went
        // out.
        QCOMPARE(opened.mid(1), QStringList({"/b", "/new"}));
        QCOMPARE(list.size(), 3);
    }

    void greysADeletedEntryAndCleansItAway()
    {
        const QTemporaryDir kept;
        QTemporaryDir deleted(kept.filePath("deleted"));
        FileList list;
        RecentFilesMenu menu(nullptr, list);
        QVERIFY(!menu.openLastValidFile());
        menu.add(kept.path());
        menu.add(deleted.path());
        QVERIFY(deleted.remove());

        menu.popup({100, 100});
        const QList<QAction*> actions = menu.actions();
        QVERIFY(!actions.first()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!actions.last()->isEnabled(), Gestures::patience);
        QVERIFY(actions.at(2)->isEnabled());
        menu.close();

        // Cancel has to come first, as it leaves both entries for Ok to reduce to one.
        for (const auto& [button, left] : {std::pair("Cancel", 2), {"Ok", 1}}) {
            auto question = ModalAnswer::clicking<QuestionDialog>(button);
            use(menu, "Clean");
            QVERIFY(question.wait());
            QCOMPARE(question.text(), "Remove invalid or duplicated files from list ?");
            QCOMPARE(list.size(), left);
        }
        QVERIFY(list.contains(kept.path()));
    }
};

QTEST_MAIN(RecentFilesMenuTest)
#include "RecentFilesMenuTest.moc"

/*
 * Reports files to a scratch monitor, lets it ask what to delete and compares what is left on disk
 * with the expected names. A Scratch holds the directory and the monitor of one test. The answer
 * to the dialog is prepared before deleteScratchFiles() is called, because that call does not
 * return while the dialog is open.
 */
#include "Gestures.h"
#include "navigation/ScratchFileMonitor.h"
#include "navigation/ScratchFileRemoveDialog.h"
#include "support/gui/ModalAnswer.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

/// A temporary directory in which files are made and reported to a monitor.
struct Scratch
{
    /// Makes a file or, for a name that ends in "/", a directory.
    void make(const QString& name) const
    {
        const File file = root.filePath(name);
        // For "emptied/sub/sub/" this creates all three levels and no file follows; for
        // "hidden/sub/.secret" it creates the parents that the file needs.
        QDir().mkpath(file.path());
        if (!name.endsWith(u'/'))
            file.create();
    }

    void report(const QStringList& names)
    {
        for (const QString& name : names) {
            make(name);
            monitor.add(File(root.filePath(name)).expand());
        }
    }

    [[nodiscard]] QString left() const
    {
        QStringList names;
        for (const File& file : File(root.path()).listFiles(File::Recursive | File::ShowHidden))
            names << QDir(root.path()).relativeFilePath(file);
        // The order of a directory listing is not fixed, so the names are sorted to compare as one
        // string.
        names.sort();
        return names.join(u' ');
    }

    // Declared before the monitor and so destroyed after it.
    QTemporaryDir root;
    ScratchFileMonitor monitor;
};

} // namespace

class ScratchFileMonitorTest : public QObject
{
    Q_OBJECT

private slots:
    void removesJustWhatIsSelected()
    {
        Scratch scratch;
        scratch.report({"a", "a", "emptied/", "emptied/b", "hidden/", "hidden/c", "kept/", "kept/z"});
        scratch.make("emptied/sub/sub/");
        scratch.make("hidden/sub/.secret");
        scratch.make("unreported");

        auto answer = ModalAnswer::to<ScratchFileRemoveDialog>([](ScratchFileRemoveDialog& dialog) {
            const auto* list = dialog.findChild<QTreeView*>();
            const QModelIndex first = list->model()->index(0, 0);
            // Eight names give four rows: the second "a" and the three directories add none.
            QCOMPARE(list->model()->rowCount(), 4);
            QCOMPARE(first.data(), "z");
            // Rows start out selected, so this click takes "z" out and Remove deletes the other
            // three files.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
            ModalAnswer::click(dialog, "Remove");
        });
        scratch.monitor.deleteScratchFiles();
        // "emptied" goes along with its unreported but empty subdirectories, while "hidden" stays
        // because a file that was not reported lies below it.
        QCOMPARE(scratch.left(), "hidden hidden/sub hidden/sub/.secret kept kept/z unreported");
    }

    void removesALinkButNotItsTarget()
    {
        Scratch scratch;
        scratch.make("target/file");
        QVERIFY(QFile::link(scratch.root.filePath("target/file"), scratch.root.filePath("link")));
        // report() would make a file of this name first, so the link is added directly.
        scratch.monitor.add(scratch.root.filePath("link"));

        auto answer = ModalAnswer::clicking("Remove");
        scratch.monitor.deleteScratchFiles();
        QCOMPARE(scratch.left(), "target target/file");
    }

    void ignoringLeavesEverything()
    {
        Scratch scratch;
        scratch.report({"a", "empty/"});

        auto answer = ModalAnswer::to<ScratchFileRemoveDialog>([](ScratchFileRemoveDialog& dialog) {
            QWidget& list = *dialog.findChild<QTreeView*>()->viewport();
            const QPoint blank = list.rect().bottomRight() - QPoint(5, 5);
            Gestures::useContextMenu(list, blank, "Clear Selection");
            QVERIFY(!dialog.okButton()->isEnabled());
            QVERIFY(!Gestures::useContextMenu(list, blank, "Select All").contains("Clear Selection"));
            QVERIFY(dialog.okButton()->isEnabled());
            ModalAnswer::click(dialog, "Ignore");
        });
        scratch.monitor.deleteScratchFiles();
        QCOMPARE(scratch.left(), "a empty");
    }

    void asksNothingWhenNoFileIsLeft()
    {
        Scratch scratch;
        scratch.report({"empty/"});
        scratch.monitor.add(scratch.root.filePath("gone"));

        QTimer guard;
        guard.callOnTimeout(this, [] {
            QApplication::activeModalWidget()->close();
            QFAIL("A dialog has opened");
        });
        // A dialog would block the call below; the timer fires in that dialog's event loop, closes
        // it and fails the test instead of letting it hang.
        guard.start(0);
        scratch.monitor.deleteScratchFiles();
        QCOMPARE(scratch.left(), "empty");
    }
};

QTEST_MAIN(ScratchFileMonitorTest)
#include "ScratchFileMonitorTest.moc"

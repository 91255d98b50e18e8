/*
 * Fills a BaseFileInformationDialog through its setters and reads back the visible labels of its
 * two tabs. A row is expected to show up only while it has a value. Clicking the permission boxes
 * must leave them as they were.
 */
#include "Gestures.h"
#include "foundation/File.h"
#include "foundation/OptionStore.h"
#include "foundation/TimeStamp.h"
#include "navigation/BaseFileInformationDialog.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

class BaseFileInformationDialogTest : public QObject
{
    Q_OBJECT

    static QString page(const QDialog& dialog, int index)
    {
        // Visibility is judged relative to the page, so the second tab can be read while the first
        // is in front.
        return Gestures::labelTexts(*dialog.findChild<QTabWidget*>()->widget(index)).join(u' ');
    }

private slots:
    // Runs before each test, so that a width left in the shared option store cannot affect the
    // next dialog.
    void init() { OptionStore::get().set("FILE_INFORMATION_DIALOG_WIDTH", -1); }

    void showsOnlyRowsThatHaveAValue()
    {
        BaseFileInformationDialog dialog;
        // The name looks like markup, and labelTexts() would return "(markup)" if the label
        // treated it as such.
        dialog.setFile("<b>&");
        dialog.setSize(1536);
        dialog.setModified(TimeStamp(86400));
        // An empty time stamp counts as no value, so no row for it is expected.
        dialog.setCreated(TimeStamp());
        // The row has a key but no value yet, which keeps it out of the first comparison.
        const int status = dialog.addRow("Status:");
        dialog.resize(800, 400);
        QVERIFY(Gestures::showActive(dialog));
        QCOMPARE(page(dialog, 0),
                 "File name: <b>& Size: 1.5 KiB (1 536) Modified: " + TimeStamp(86400).toString());
        QCOMPARE(page(dialog, 1), "Ownership:");

        dialog.setFile({});
        dialog.setSize(0);
        dialog.setModified(TimeStamp());
        dialog.setRowKey(status, "State:");
        dialog.setRowValue(status, "Up to date");
        // This is the index after the row added last, and the call must change nothing on the
        // page.
        dialog.setRowValue(status + 1, "nowhere");
        QCOMPARE(page(dialog, 0), "State: Up to date");

        QTest::keySequence(&dialog, QKeySequence::Close);
        QVERIFY(!dialog.isVisible());
    }

    void opensWideEnoughForItsRows()
    {
        BaseFileInformationDialog dialog;
        // Measured on the same dialog before it has a row, so that the difference comes from the
        // location.
        const int emptyWidth = dialog.sizeHint().width();
        dialog.setLocation("/home/somebody/work/project/src/navigation");
        QVERIFY(dialog.sizeHint().width() > emptyWidth);
        QVERIFY(Gestures::showActive(dialog));
        QCOMPARE(page(dialog, 0), "Location: /home/somebody/work/project/src/navigation");
    }

    void showsPermissionsThatCannotBeChanged()
    {
        BaseFileInformationDialog dialog;
        dialog.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeGroup | QFile::ReadOther);
        dialog.setUser("me");
        dialog.setGroup("staff");
        QVERIFY(page(dialog, 1).endsWith("Others: Ownership: User: me Group: staff"));

        QString boxes;
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            // A box that accepted the click would change its state, so the state is read
            // afterwards.
            box->click();
            boxes += box->isChecked() ? 'x' : '-';
        }
        // Read in threes: read and write for the owner, nothing in the second three, execute for
        // the group, read for others.
        QCOMPARE(boxes, "xx------xx--");
    }
};

QTEST_MAIN(BaseFileInformationDialogTest)
#include "BaseFileInformationDialogTest.moc"

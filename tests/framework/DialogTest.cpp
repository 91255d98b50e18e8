/*
 * Opens real dialogs on the running desktop and checks what they remember, show and answer. Sizes
 * travel through OptionStore: a dialog with an option name keeps its size under that name plus
 * _WIDTH and _HEIGHT, and the next dialog of that name takes it over. Tests that touch these
 * options create a TestApplication first. Resizes and window manager changes arrive through the
 * event loop, so the checks wait for them.
 */
#include "foundation/Util.h"
#include "framework/InformationDialog.h"
#include "framework/QuestionDialog.h"
#include "framework/WarningDialog.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

QStringList buttonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

QLabel* labelContaining(const QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(text))
            return label;
    }
    return nullptr;
}

/// Follows the link of @p dialog that shows its details, and returns the link.
QLabel* clickDetailsLink(QWidget& dialog)
{
    QLabel* link = labelContaining(dialog, "details...");
    // A label follows a link only where its words are drawn, so the click goes 20 pixels in from
    // the right edge and not to the centre.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 20, link->height() / 2));
    return link;
}

// Call this before the dialog gets the option name DIALOG, because the name is what makes it take
// up the stored size.
void storeSize(const QSize& size)
{
    OptionStore::get().set("DIALOG_WIDTH", size.width());
    OptionStore::get().set("DIALOG_HEIGHT", size.height());
}

} // namespace

class DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeComesBackInFull()
    {
        TestApplication application;
        // More than the two thirds of the screen that Qt grants a size hint.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize large = screen.size() * 0.9;
        {
            CustomDialog dialog(nullptr);
            dialog.setOptionName("DIALOG");
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.move(30, 40);
            dialog.resize(large);
            QTRY_COMPARE(dialog.sizeHint(), large);
            QVERIFY(!OptionStore::get().contains("DIALOG_X"));
        }

        CustomDialog dialog(nullptr);
        dialog.setOptionName("DIALOG");
        dialog.centerOnDesktop();
        // Centring comes before show() and must already reckon with the stored size. Halving odd
        // lengths may shift the centre by a pixel each way, hence the tolerance of 2.
        QVERIFY((QRect(dialog.pos(), large).center() - screen.center()).manhattanLength() <= 2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), large);

        // The stored size is no lower limit.
        dialog.resize(400, 300);
        QTRY_COMPARE(dialog.sizeHint(), QSize(400, 300));
    }

    void storedSizeIsKeptWithinTheScreen()
    {
        TestApplication application;
        storeSize({9000, 300});
        BaseDialog dialog;
        dialog.setOptionName("DIALOG");
        // Width and height are limited separately: 9000 shrinks to the available width, while 300
        // fits and stays as stored.
        QCOMPARE(dialog.size(), QSize(dialog.screen()->availableSize().width(), 300));
    }

    void monitorNeedsANameAndBothOptions()
    {
        TestApplication application;
        // Half a size is no size: while NAMED_HEIGHT is absent, the hint has to stay invalid.
        OptionStore::get().set("NAMED_WIDTH", 500);
        QWidget unnamed;
        QWidget named;
        WidgetMonitor stopped(&unnamed);
        WidgetMonitor monitor(&named);
        stopped.setOptionName("STOPPED");
        // Taking the name away ends the monitoring, so showing the widget later must not write
        // STOPPED_WIDTH.
        stopped.setOptionName({});
        monitor.setOptionName("NAMED");
        monitor.setMode(WidgetMonitor::Size | WidgetMonitor::Position);
        QVERIFY(!monitor.sizeHint().isValid());

        unnamed.show();
        named.setGeometry(120, 130, 240, 250);
        named.show();
        QTRY_COMPARE(monitor.sizeHint(), QSize(240, 250));
        QTRY_COMPARE(monitor.position(), named.pos());
        QVERIFY(!OptionStore::get().contains("STOPPED_WIDTH") && !OptionStore::get().contains("_WIDTH"));
    }

    void uniconifyRestoresTheFormerState_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }

    // uniconify() is used twice: first it shows a dialog that was never visible, then it brings
    // back a minimized one, which must still be maximized if it was before.
    void uniconifyRestoresTheFormerState()
    {
        QFETCH(bool, maximized);
        BaseDialog dialog(nullptr, Qt::Window);
        dialog.setWindowTitle("Log").resize(300, 200);
        dialog.uniconify();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), Util::windowTitle("Log"));
        if (maximized) {
            dialog.showMaximized();
            // Without this wait the window could be minimized while still 300 wide, and there
            // would be no maximized state to restore.
            QTRY_VERIFY(dialog.width() > 300);
        }

        // Through the window manager, as the user does it.
        QCOMPARE(QProcess::execute("xdotool", {"windowminimize", QString::number(dialog.winId())}), 0);
        // Waiting for the loss of activation too keeps the next wait for an active window from
        // succeeding on the old state.
        QTRY_VERIFY(dialog.isMinimized() && !dialog.isActiveWindow());
        dialog.uniconify();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(!dialog.isMinimized());
        QTRY_COMPARE(dialog.isMaximized(), maximized);
    }

    void flagsChooseTheButtons()
    {
        QCOMPARE(buttonTexts(CustomDialog(nullptr, {})), QStringList());
        QCOMPARE(buttonTexts(CustomDialog(nullptr, CustomDialog::CancelButton)), QStringList("Cancel"));
        QCOMPARE(buttonTexts(InformationDialog(nullptr)), QStringList("Close"));
        QCOMPARE(buttonTexts(WarningDialog(nullptr)), QStringList("Close"));
        QCOMPARE(buttonTexts(QuestionDialog(nullptr)), QStringList({"Ok", "Cancel"}));
    }

    void questionIsAnswered_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Ok") << "Ok" << Qt::Key_unknown << true;
        QTest::newRow("Cancel") << "Cancel" << Qt::Key_unknown << false;
        QTest::newRow("Return") << "" << Qt::Key_Return << true;
        QTest::newRow("Escape") << "" << Qt::Key_Escape << false;
    }

    void questionIsAnswered()
    {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(bool, accepted);
        // Must be in place before exec(), which does not return until something closes the dialog.
        auto answer = ModalAnswer::to<QuestionDialog>([&](QuestionDialog& dialog) {
            if (button.isEmpty())
                QTest::keyClick(&dialog, key);
            else
                ModalAnswer::click(dialog, button);
        });
        QCOMPARE(QuestionDialog(nullptr, "Proceed ?").exec() == QDialog::Accepted, accepted);
        QCOMPARE(answer.text(), "Proceed ?");
    }

    void messageIsLiteralAndWrapsWhenLong()
    {
        // Read as rich text, the tags would vanish and x.txt alone would take up room, so the
        // width check below shows that the name is drawn literally.
        const QString name = "<b></b><i></i>x.txt";
        InformationDialog dialog(nullptr, name);
        const QLabel* label = labelContaining(dialog, name);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(name));

        dialog.setText(QString("many words ").repeated(20));
        QVERIFY(label->wordWrap());
        QVERIFY(dialog.sizeHint().width() > 300);
    }

    void detailsOpenFromTheirLink_data()
    {
        QTest::addColumn<bool>("hasStoredSize");
        QTest::newRow("first time") << false;
        QTest::newRow("size stored without them") << true;
    }

    void detailsOpenFromTheirLink()
    {
        QFETCH(bool, hasStoredSize);
        TestApplication application;
        if (hasStoredSize)
            storeSize({260, 150});

        QuestionDialog dialog(nullptr, "Delete ?");
        dialog.setOptionName("DIALOG");
        // Called before there are details, this must not make the ones set later open by
        // themselves.
        dialog.showDetails();
        // Setting other details destroys the former ones, which turns this pointer null. The wait
        // below allows for a deferred deletion.
        const QPointer<QWidget> replaced = new QWidget;
        dialog.setDetails(replaced);
        auto* details = new QListWidget;
        dialog.setDetails(details);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(!replaced);
        QVERIFY(!details->isVisible());

        const QLabel* link = clickDetailsLink(dialog);
        QVERIFY(details->isVisible() && !link->isVisible() && !dialog.separator()->isVisible());
        QTRY_VERIFY(details->height() >= details->sizeHint().height());

        dialog.hideDetails();
        QVERIFY(!details->isVisible() && link->isVisible() && dialog.separator()->isVisible());
    }

    void detailsAreLeftOutOfTheStoredSize()
    {
        TestApplication application;
        // Returns the result instead of checking it, because QVERIFY would leave just the lambda
        // and not the test.
        const auto open = [](QuestionDialog& dialog) {
            dialog.setOptionName("DIALOG");
            dialog.setDetails(new QListWidget);
            dialog.show();
            return QTest::qWaitForWindowExposed(&dialog);
        };

        QSize collapsed;
        {
            QuestionDialog dialog(nullptr, "Delete ?");
            QVERIFY(open(dialog));
            collapsed = dialog.size();
            clickDetailsLink(dialog);
            QTRY_VERIFY(dialog.height() > collapsed.height());

            // Made wider with its details open, it is remembered wider, but no taller.
            dialog.resize(dialog.width() + 50, dialog.height());
            // The height gained by the details is left out: a dialog of 300 by 100 that opens to
            // 300 by 300 is remembered as 350 by 100 after this resize.
            QTRY_COMPARE(dialog.sizeHint(), collapsed + QSize(50, 0));
        }

        QuestionDialog dialog(nullptr, "Delete ?");
        QVERIFY(open(dialog));
        QCOMPARE(dialog.size(), collapsed + QSize(50, 0));
        clickDetailsLink(dialog);
        QTRY_VERIFY(dialog.height() > collapsed.height());
        dialog.hideDetails();
        QTRY_COMPARE(dialog.size(), collapsed + QSize(50, 0));
    }
};

QTEST_MAIN(DialogTest)
#include "DialogTest.moc"

/*
 * A minimal application is taken through its actions, message boxes, fonts and style. The options
 * live in one global store, so each SampleApplication remembers them when it is made and puts them
 * back when it is destroyed. Tests change options in the store and then emit
 * configurationChanged(), upon which the application applies them to Qt. Message boxes are
 * answered by a ModalAnswer that is set up before the action that opens them is triggered.
 */
#include "foundation/OptionStore.h"
#include "framework/BaseApplication.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "support/gui/ModalAnswer.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

namespace {

class SampleApplication : public BaseApplication
{
public:
    SampleApplication() : BaseApplication(nullptr, {}) {}

    // The options go back first and the signal follows, so that whoever reads them on the signal
    // finds the old values, and fonts and style are not left over for the next test.
    ~SampleApplication() override
    {
        OptionStore::get() = m_optionsBefore;
        emit configurationChanged();
    }

    void usage() const override {}
    // The odd capitals show where the name is used as it is, as in the texts of the actions, and
    // where it is adjusted: the About box says "Sample".
    QString applicationName() const override { return "sAMPLE"; }
    QString applicationVersion() const override { return version; }
    QString versionDetail() const override { return detail; }
    QIcon applicationIcon() const override { return IconEngine::get(IconNames::program); }

    QString version;
    QString detail;
    int configurations = 0;

private:
    void _configuration() override { ++configurations; }

    // Members are initialized after the base class, so this copy includes whatever the base
    // constructor has done to the options.
    Options m_optionsBefore = OptionStore::get();
};

// Opening the file for writing empties it, so a second call for the same folder replaces the
// fonts. The file is closed on return, and its contents are on disk before the application looks
// for them.
void writeDesktopFonts(const QString& folder, const QByteArray& keys)
{
    const QString directory = folder + "/share/config";
    QVERIFY(QDir::home().mkpath(directory));
    QFile file(QDir::home().filePath(directory + "/kdeglobals"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + keys);
}

// Checks the look that both About boxes share, a horizontal line above a single button, and then
// closes the box, which lets the triggered action return.
void closeBelowSeparator(QMessageBox& box)
{
    QCOMPARE(box.buttons().size(), 1);
    // The button may sit in a container of its own, so its position is converted to that of the
    // box.
    const int buttonTop = box.buttons().first()->mapTo(&box, QPoint()).y();
    const QList<QFrame*> frames = box.findChildren<QFrame*>();
    QVERIFY(std::ranges::any_of(frames, [&](const QFrame* frame) {
        return frame->frameShape() == QFrame::HLine && frame->isVisible() && frame->y() < buttonTop;
    }));
    ModalAnswer::click(box, "Close");
}

} // namespace

class BaseApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void actionsAreMadeOnce()
    {
        SampleApplication application;
        QVERIFY(application.realizeWidget());
        // The second call reports that nothing was left to do. Had it made the actions again, the
        // list of texts below would hold duplicates.
        QVERIFY(!application.realizeWidget());

        QStringList texts;
        for (const QAction* action : application.findChildren<QAction*>()) {
            texts << action->text();
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
        }
        QCOMPARE(texts, QStringList({"About sAMPLE", "About Qt", "Exit", "Configure sAMPLE..."}));
        application.configurationAction()->trigger();
        QCOMPARE(application.configurations, 1);
    }

    // Both options of Qt take the word after them as their value. If one were unknown, "raster" or
    // "fusion" would turn up among the files.
    void optionsOfQtAreNotTakenForFiles()
    {
        const CommandLineArguments arguments(
            QStringList{"sample", "-graphicssystem", "raster", "-style", "fusion", "file"});
        // The application is gone after this statement, so the parser must not depend on it.
        const CommandLineParser parser = SampleApplication().commandLineParser(arguments);
        QCOMPARE(parser.option("-graphicssystem"), "raster");
        QCOMPARE(parser.orphans(), QStringList("file"));
    }

    void aboutBoxNamesTheVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "1.6.3"
                               << ""
                               << "Sample\nVersion 1.6.3";
        // What stands before the underscore is the toolkit and moves into brackets behind the
        // number: "qt4_1.2" becomes "1.2 (qt4)".
        QTest::newRow("toolkit") << "qt4_1.2"
                                 << ""
                                 << "Sample\nVersion 1.2 (qt4)";
        // The text of the box is rich text, so the angle brackets survive only if they are
        // escaped.
        QTest::newRow("detail") << "2"
                                << "<beta>"
                                << "Sample\nVersion 2 (<beta>)";
        QTest::newRow("none") << ""
                              << ""
                              << "Sample";
    }

    void aboutBoxNamesTheVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, detail);
        QFETCH(QString, expected);
        SampleApplication application;
        application.version = version;
        application.detail = detail;
        application.realizeWidget();

        auto answer = ModalAnswer::to<QMessageBox>([&](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), "About Sample");
            // The editor turns the rich text into what a reader sees, so the comparison does not
            // depend on the markup.
            QCOMPARE(QTextEdit(box.text()).toPlainText().trimmed(), expected);
            closeBelowSeparator(box);
        });
        application.aboutAction()->trigger();
    }

    void aboutQtBoxLooksLikeOurs()
    {
        SampleApplication application;
        application.realizeWidget();
        auto answer = ModalAnswer::to<QMessageBox>(closeBelowSeparator);
        application.aboutQtAction()->trigger();
    }

    void configuredFontsApplyAndAreUndone()
    {
        SampleApplication application;
        QWidget window;
        const QLabel label(&window);
        const QTextEdit editor(&window);
        const QPlainTextEdit plainEditor(&window);
        window.show();
        // Taken before any option changes, as the state to which all three widgets must return.
        const QFont startup = label.font();

        OptionStore::get().set("USE_SYSTEM_FONT", false);
        OptionStore::get().setRaw("FONT_NAME", "Some Serif,21");
        OptionStore::get().setRaw("FIXED_FONT_NAME", "Some Mono,17");
        emit application.configurationChanged();
        QTRY_COMPARE(label.font().family(), "Some Serif");
        QTRY_COMPARE(editor.font().pointSize(), 21);

        // Fixed fonts reach the two kinds of editor only; the label keeps its 21 points. No signal
        // is needed for this switch.
        application.setUseFixedFonts(true);
        QTRY_COMPARE(editor.font().family(), "Some Mono");
        QTRY_COMPARE(plainEditor.font().pointSize(), 17);
        QCOMPARE(label.font().pointSize(), 21);

        // Fixed fonts are still switched on here, yet the system font takes precedence in the
        // editors too.
        OptionStore::get().set("USE_SYSTEM_FONT", true);
        emit application.configurationChanged();
        QTRY_COMPARE(label.font(), startup);
        QTRY_COMPARE(editor.font(), startup);
        QTRY_COMPARE(plainEditor.font(), startup);
    }

    void laterDesktopFileWins()
    {
        SampleApplication application;
        // The guard is declared after the application and so runs before its destructor. The files
        // are gone by the time that destructor emits configurationChanged().
        const auto cleanUp = qScopeGuard([] {
            QDir(QDir::home().filePath(".kde4")).removeRecursively();
            QDir(QDir::home().filePath(".kde")).removeRecursively();
        });

        // The fifth field is the weight. On the scale of Qt 4 and 5, 75 means bold, whereas Qt 6
        // counts bold as 700, so the value has to be converted there.
        writeDesktopFonts(".kde4", "font=First,13,-1,5,75,0,0,0,0,0\nfixed=Fixed,8\n");
        application.setUseFixedFonts(true);
        QCOMPARE(QApplication::font().family(), "First");
        QVERIFY(QApplication::font().bold());
        QCOMPARE(QApplication::font("QTextEdit").family(), "Fixed");

        // This file names no fixed font. The editors then get "Second" rather than "Fixed", which
        // shows that the entries of the two files are not mixed.
        writeDesktopFonts(".kde", "font=Second,15\n");
        emit application.configurationChanged();
        QCOMPARE(QApplication::font().family(), "Second");
        QCOMPARE(QApplication::font("QTextEdit").family(), "Second");
    }

    void styleAndThemeFollowTheOptions()
    {
        SampleApplication application;
        // Starting from a style other than Fusion shows that the signal leaves the style alone
        // until the option forces one.
        QApplication::setStyle("windows");
        emit application.configurationChanged();
        QCOMPARE(QApplication::style()->name(), "windows");

        OptionStore::get().set("FORCE_PLASTIQUE_STYLE", true);
        OptionStore::get().set("USE_ICON_THEME", true);
        OptionStore::get().setRaw("ICON_THEME", "my theme");
        OptionStore::get().setRaw("ICON_THEME_PATH", "/my icons");
        emit application.configurationChanged();
        QCOMPARE(QApplication::style()->name(), "fusion");
        QCOMPARE(QIcon::themeName(), "my theme");
        QCOMPARE(QIcon::themeSearchPaths(), QStringList("/my icons"));
    }

    // This comes last: no event loop runs after it.
    void exitLeavesWindowsOpen()
    {
        SampleApplication application;
        application.realizeWidget();
        QDialog window;
        window.show();
        // exec() blocks, so the action is queued beforehand and triggered once the loop runs. It
        // must end the loop with 0 without closing the dialog.
        QTimer::singleShot(0, application.closeAction(), &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(BaseApplicationTest)
#include "BaseApplicationTest.moc"

/*
 * Drives the configuration dialog inside a running program and checks what its buttons do to the
 * options, the windows and the next start. The tests go through configure(), which opens the
 * dialog by its action, turns to a page, runs the test's own steps and presses the closing button;
 * the results are then read from OptionStore or the program. The settings are shared by the
 * programs that a test starts one after another, so exit() has to come before the restart that is
 * to read them.
 */
#include "RunningProgram.h"
#include "app/ConfigurationDialog.h"
#include "files/XmlFileList.h"
#include "foundation/OptionStore.h"
#include "framework/QuestionDialog.h"
#include "options/BaseFileInfoConfigurationWidget.h"
#include "options/RecentFilesConfiguration.h"
#include "options/widgets/OptionBrowsedLineEditor.h"
#include "options/widgets/OptionCheckBox.h"
#include "options/widgets/OptionFontEditor.h"
#include "options/widgets/OptionSpinBox.h"
#include "support/CvsRepository.h"
#include "support/gui/ConfigurationUser.h"
#include "support/gui/ModalAnswer.h"
#include "views/SimpleListView.h"
#include "views/TreeView.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QToolButton>

using namespace ConfigurationUser;

namespace {

void turnTo(ConfigurationDialog& dialog, const QString& page)
{
    auto& pages = *dialog.findChild<SimpleListView*>();
    click(pages, cell(pages, 0, page));
}

/// Opens the dialog at @p page, lets @p user work in it, and closes it with @p button.
void configure(const RunningProgram& program, const QString& page,
               const std::function<void(ConfigurationDialog&)>& user, const QString& button)
{
    // The answer is a local that is set up before trigger(), as the dialog has to be worked and
    // closed while trigger() is still running; callers can check the outcome as soon as
    // configure() returns.
    auto answer = ModalAnswer::to<ConfigurationDialog>([&](ConfigurationDialog& dialog) {
        turnTo(dialog, page);
        user(dialog);
        ModalAnswer::click(dialog, button);
    });
    program.application().configurationAction()->trigger();
}

int number(const QString& option)
{
    return OptionStore::get().get<int>(option);
}

} // namespace

class ConfigurationDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so that no test starts from options which
    // another one saved.
    void init() { RunningProgram::forgetSettings(); }

    void everyControlChangesAnInstalledOption()
    {
        const RunningProgram program(QDir::homePath());
        configure(
            program, "General",
            [](ConfigurationDialog& dialog) {
                QVERIFY(!offers(dialog, "Apply"));
                // A copy, as the store itself changes with Apply and is compared with this below.
                const Options before = OptionStore::get();

                QStringList edited;
                for (OptionCheckBox* box : dialog.findChildren<OptionCheckBox*>()) {
                    box->toggle();
                    edited << box->optionName();
                }
                for (const OptionSpinBox* box : dialog.findChildren<OptionSpinBox*>()) {
                    auto* spinBox = box->findChild<QSpinBox*>();
                    // At its maximum a spin box ignores a step up, and its option would seem
                    // untouched; a box at 10 of 10 therefore goes to 9.
                    spinBox->stepBy(spinBox->value() == spinBox->maximum() ? -1 : 1);
                    edited << box->optionName();
                }
                for (OptionBrowsedLineEditor* editor : dialog.findChildren<OptionBrowsedLineEditor*>()) {
                    editor->setFile("/a b");
                    edited << editor->optionName();
                }
                ModalAnswer::click(dialog, "Apply");

                // The fixed number guards the loops: with a control that findChildren() misses,
                // the comparison below would still pass. It has to be raised when the dialog gets
                // another control of these kinds.
                QCOMPARE(edited.size(), 26);
                for (const QString& name : std::as_const(edited))
                    QVERIFY2(before.contains(name) && before.raw(name) != OptionStore::get().raw(name),
                             qPrintable(name));
            },
            "Cancel");
    }

    void applyTakesEffectAtOnceAndCancelUndoesIt()
    {
        const CvsRepository repository({{"a.c", "a\n"}, {".hidden", "h\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        const RunningProgram program(mine.file("a.c"));
        const QFont font = QApplication::font();
        // The view is fetched anew at each call, so the height is that of the first row in
        // whichever view is shown then.
        const auto itemHeight = [&] {
            const QAbstractItemView& view = program.browser().view();
            return view.visualRect(view.model()->index(0, 0)).height();
        };
        // The row must be there, with its status, before its height is taken as the measure for
        // later.
        EVENTUALLY_COMPARE(program.status("a.c"), int{FileInfo::UP_TO_DATE});
        const int height = itemHeight();

        configure(
            program, "Appearance",
            [&](ConfigurationDialog& dialog) {
                toggle(optionWidget<OptionCheckBox>(dialog, "SHOW_HIDDEN_FILES"));
                retype(optionWidget<OptionSpinBox>(dialog, "ICON_VIEW_PIXMAP_SIZE"), "96");
                turnTo(dialog, "General");
                toggle(optionWidget<OptionCheckBox>(dialog, "USE_SYSTEM_FONT"));
                optionWidget<OptionFontEditor>(dialog, "FONT_NAME")->setFont(QFont("DejaVu Serif", 11));
                turnTo(dialog, "Applications");
                // The command false does nothing but fail, so the log tells when the new setting
                // is in use.
                retype(optionWidget<OptionBrowsedLineEditor>(dialog, "CVS"), "false");
                ModalAnswer::click(dialog, "Apply");

                QCOMPARE(QApplication::font().family(), "DejaVu Serif");
                // The rows grow by at least 48 rather than by an exact amount, since the font
                // changes along with the pixmap size.
                EVENTUALLY(program.names().contains(".hidden") && itemHeight() >= height + 48);
                EVENTUALLY(program.log().contains("ended with errors"));
            },
            "Cancel");

        QCOMPARE(QApplication::font(), font);
        EVENTUALLY(!program.names().contains(".hidden") && itemHeight() == height);
    }

    void programsBrowsedForInAFolderWithABlankStart()
    {
        const CvsRepository repository({{"a.c", "a\n"}});
        const WorkingCopy mine = repository.checkOut("mine");
        // The blank in this directory's name would split the command in two if the chosen path
        // were used without quoting.
        const WorkingCopy tools(repository.workspace() + "/my tools");
        // Each script leaves a trace beside itself, named after $0: "cvs ran" when it is started,
        // and "editor got" when its first argument is a file it can copy.
        const QMap<QString, File> scripts{
            {"CVS", tools.write("cvs", "#!/bin/sh\n: >\"$0 ran\"\n")},
            {"EDITOR", tools.write("editor", "#!/bin/sh\ncp \"$1\" \"$0 got\"\n")},
        };
        const RunningProgram program(mine.directory());

        configure(
            program, "Applications",
            [&](ConfigurationDialog& dialog) {
                for (const QString& option : scripts.keys()) {
                    QVERIFY(QFile::setPermissions(scripts[option], QFile::ReadOwner | QFile::ExeOwner));
                    auto choice = ModalAnswer::to<QFileDialog>([&](QFileDialog& files) {
                        // This is the object name of the name field in Qt's own file dialog.
                        files.findChild<QLineEdit*>("fileNameEdit")->setText(scripts[option]);
                        ModalAnswer::click(files, "Open");
                    });
                    auto* editor = optionWidget<OptionBrowsedLineEditor>(dialog, option);
                    // Direct children only, so that a tool button inside a nested widget is not
                    // pressed instead.
                    editor->findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly)->click();
                }
            },
            "Ok");

        program.doubleClick("a.c");
        EVENTUALLY(tools.file("cvs ran").exists() && tools.file("editor got").exists());
    }

    void okSurvivesARestartAndDefaultsWorksAfterIt()
    {
        RunningProgram first(QDir::homePath());
        configure(
            first, "Tooltips",
            [](ConfigurationDialog& dialog) {
                toggle(optionWidget<OptionCheckBox>(dialog, "SHOW_TOOLTIPS"));
                toggle(
                    dialog.findChild<BaseFileInfoConfigurationWidget*>()->findChildren<QCheckBox*>().last());
            },
            "Ok");
        first.exit();

        const RunningProgram second(QDir::homePath());
        QCOMPARE(number("SHOW_TOOLTIPS"), 1);
        // The last box stands for 0x10: with the default 0x03 that makes 0x13.
        QCOMPARE(number("TOOLTIPS_MASK"), 0x13);

        configure(
            second, "Tooltips",
            [](ConfigurationDialog& dialog) {
                auto question = ModalAnswer::clicking<QuestionDialog>("Ok");
                ModalAnswer::click(dialog, "Defaults");
            },
            "Ok");
        QCOMPARE(number("SHOW_TOOLTIPS"), 0);
        QCOMPARE(number("TOOLTIPS_MASK"), 0x03);
    }

    void twoWindowsOnOneFileKeepWhatEachChanged()
    {
        RunningProgram first(QDir::homePath());
        QVERIFY(QTest::qWaitForWindowExposed(&first.window()));

        // The second window is a program of its own, on a folder that becomes its recent file.
        const QTemporaryDir folder;
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(QUORLEND_PROGRAM, {"--no-server", folder.path()});
        QProcess search;
        // With --sync, xdotool waits until the process has a visible window, so the second program
        // is up before the first one changes its option.
        search.start("xdotool",
                     {"search", "--sync", "--onlyvisible", "--pid", QString::number(second.processId())});
        QVERIFY(search.waitForFinished(60'000) && !search.readAllStandardOutput().isEmpty());

        // The first one's Ok writes its option at once; then the second quits, and then the first.
        configure(
            first, "General",
            [](ConfigurationDialog& dialog) {
                toggle(optionWidget<OptionCheckBox>(dialog, "USE_ALTERNATE_COLOR"));
            },
            "Ok");
        second.terminate();
        QVERIFY(second.waitForFinished(60'000) && second.exitCode() == 0);
        first.exit();

        const RunningProgram after(QDir::homePath());
        // The second program, started with the old value, must not have written it back when it
        // quit.
        QCOMPARE(number("USE_ALTERNATE_COLOR"), 1);
        const File::List recent = after.application().recentFiles()->files();
        // The first program quit last, and must not have dropped the folder that the second one
        // added.
        QVERIFY(recent.contains(QDir::homePath()) && recent.contains(folder.path()));
    }

    void theRecentFilesFollowTheButtons()
    {
        RunningProgram first(QDir::homePath());
        FileList& recent = *first.application().recentFiles();
        FileRecord gone(File("/gone"));
        // Being invalid, this is the one record that Clean takes out, from 3 rows to 2.
        gone.setValid(false);
        recent.set({FileRecord(QDir::homePath()), FileRecord(QDir::tempPath()), gone});

        // It begins by expecting 3 rows, so a second call passes only if Reset brought them back.
        const auto removeAll = [](ConfigurationDialog& dialog) {
            auto& list = *dialog.findChild<RecentFilesConfiguration*>()->findChild<TreeView*>();
            QCOMPARE(list.model()->rowCount(), 3);
            ModalAnswer::click(dialog, "Clean");
            QCOMPARE(list.model()->rowCount(), 2);

            list.selectAll();
            auto question = ModalAnswer::clicking<QuestionDialog>("Ok");
            ModalAnswer::click(dialog, "Remove");
            QCOMPARE(list.model()->rowCount(), 0);
        };
        configure(
            first, "Recent files",
            [&](ConfigurationDialog& dialog) {
                removeAll(dialog);
                ModalAnswer::click(dialog, "Reset");
                removeAll(dialog);
            },
            "Cancel");
        QCOMPARE(recent.size(), 3);

        configure(first, "Recent files", removeAll, "Ok");
        emit first.application().configurationChanged();
        QVERIFY(recent.isEmpty());
        first.exit();

        // Only the directory of this start is listed, so nothing removed has been kept in the
        // settings.
        QCOMPARE(RunningProgram("/usr").application().recentFiles()->files(), File::List{"/usr"});
    }

    void theCachesAreClearedOnlyWhenConfirmed()
    {
        const RunningProgram program(QDir::homePath());
        FileInfoCache cache;
        cache.insert(FileInfo("/w/a.c", FileInfo::DOCUMENT, FileInfo::UP_TO_DATE));
        program.browser().setFileInfoCache(cache);

        // Cancel comes first, while the cache still has its entry; after Ok there would be nothing
        // left to keep.
        for (const QString reply : {"Cancel", "Ok"}) {
            configure(
                program, "Cache",
                [&](ConfigurationDialog& dialog) {
                    auto question = ModalAnswer::clicking<QuestionDialog>(reply);
                    for (QLabel* label : dialog.findChildren<QLabel*>()) {
                        if (label->text().contains("href"))
                            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, label->height() / 2));
                    }
                },
                "Cancel");
            // The dialog is closed with Cancel both times, so it is the answer to the question
            // alone that clears the cache.
            QCOMPARE(program.browser().fileInfoCache().isEmpty(), reply == "Ok");
        }
    }
};

QTEST_MAIN(ConfigurationDialogTest)
#include "ConfigurationDialogTest.moc"

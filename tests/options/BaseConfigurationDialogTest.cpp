/*
 * Operates the configuration dialog as a user would and checks three places that can differ: the
 * widgets, the live table in OptionStore and the options file. Apply changes the live table, Ok
 * also writes the file, and Cancel brings back the option values from the start. Before each test,
 * init() sets the default options, then a file path, then makes a fresh dialog, because the dialog
 * takes its starting values from the store. Tests that need to see what the file holds overwrite
 * the live table before they read.
 */
#include "foundation/OptionStore.h"
#include "foundation/ResourceFile.h"
#include "foundation/XmlReader.h"
#include "foundation/XmlWriter.h"
#include "framework/InformationDialog.h"
#include "framework/QuestionDialog.h"
#include "options/BaseConfigurationDialog.h"
#include "options/IconThemeDialog.h"
#include "options/lists/OptionListBox.h"
#include "options/lists/OptionModel.h"
#include "options/widgets/OptionCheckBox.h"
#include "options/widgets/OptionFontEditor.h"
#include "options/widgets/OptionLineEditor.h"
#include "options/widgets/OptionSpinBox.h"
#include "support/gui/ConfigurationUser.h"
#include "support/gui/ModalAnswer.h"
#include "views/TreeView.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

using namespace ConfigurationUser;

class BaseConfigurationDialogTest : public QObject
{
    Q_OBJECT

    using Dialog = BaseConfigurationDialog;

private slots:
    void init()
    {
        OptionStore::get() = m_defaults;
        // The file is named after the test function, so tests do not read each other's options;
        // the data rows of one function share it.
        OptionStore::setFile(m_directory.filePath(QTest::currentTestFunction()));

        m_dialog = std::make_unique<Dialog>(nullptr, Dialog::Base | Dialog::List | Dialog::TextEdition |
                                                         Dialog::Animations);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    void cleanup() { m_dialog.reset(); }

    void applyAndResetAreOfferedJustWhileSomethingDiffers()
    {
        QVERIFY(!offers(*m_dialog, "Apply") && !offers(*m_dialog, "Reset"));

        auto* systemFont = optionWidget<OptionCheckBox>(*m_dialog, "USE_SYSTEM_FONT");
        const auto* font = optionWidget<OptionFontEditor>(*m_dialog, "FONT_NAME");
        toggle(systemFont);
        QVERIFY(offers(*m_dialog, "Apply") && font->isEnabled());
        toggle(systemFont);
        // Switching back leaves nothing to apply: the dialog compares values and does not just
        // note that something was touched. The font editor follows the check box at once, without
        // Apply.
        QVERIFY(!offers(*m_dialog, "Apply") && !font->isEnabled());
    }

    void resetReturnsToWhatWasAppliedAndCancelToTheStart()
    {
        QSignalSpy changes(m_dialog.get(), &Dialog::configurationChanged);

        _setIconSize("30", "Apply");
        QCOMPARE(_iconSize(), 30);
        QVERIFY(!OptionStore::file().exists());

        _setIconSize("40", "Reset");
        // Reset goes back to the applied 30, not to the 24 of the start, and is not announced, as
        // the live table did not change.
        QCOMPARE(optionWidget<OptionSpinBox>(*m_dialog, "LIST_ICON_SIZE")->value(), 30);
        QCOMPARE(changes.size(), 1);

        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QTRY_VERIFY(!m_dialog->isVisible());
        // Cancelling after an Apply does change the live table, from 30 back to 24, hence the
        // second signal.
        QCOMPARE(_iconSize(), 24);
        QCOMPARE(changes.size(), 2);
    }

    void cancelWithoutApplyTouchesNothing()
    {
        QSignalSpy changes(m_dialog.get(), &Dialog::configurationChanged);
        m_dialog->resize(640, 510);
        QTRY_COMPARE(OptionStore::get().get<int>("PREFERENCE_DIALOG_WIDTH"), 640);

        _setIconSize("30", "Cancel");
        // The window size goes to the live table without Apply, and Cancel must not undo it.
        QCOMPARE(OptionStore::get().get<int>("PREFERENCE_DIALOG_WIDTH"), 640);
        QCOMPARE(changes.size(), 0);
        QVERIFY(!OptionStore::file().exists());
    }

    void okSavesOrSaysThatItCouldNot_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("a file of its own") << false;
        QTest::newRow("the program's file") << true;
    }

    void okSavesOrSaysThatItCouldNot()
    {
        QFETCH(bool, held);
        _setIconSize("30", "Ok");
        // Without this the 30 could still be the value in memory; now it has to come from the
        // file.
        OptionStore::get() = m_defaults;
        QVERIFY(OptionStore::read());
        QCOMPARE(_iconSize(), 30);

        // The path leads through a regular file as if it were a directory, so nothing can be
        // created there.
        OptionStore::setFile(OptionStore::file() + "/below a file");
        if (held)
            ResourceFile::hold(OptionStore::file());
        // A failing check returns from the function early, and the guard releases the file even
        // then.
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        m_dialog->show();
        auto answer = ModalAnswer::clicking<InformationDialog>("Close");
        _setIconSize("31", "Ok");
        QVERIFY(answer.text().contains(OptionStore::file()));
        QCOMPARE(_iconSize(), 31);
    }

    void okLeavesTheRestOfTheProgramsFileToAnotherThread()
    {
        // A large element that another owner handed over stands for the rest of the file: the window's thread
        // goes on while another one writes it, and whatever uses the file next waits for that write.
        const File file = OptionStore::file();
        QSemaphore okReturned;
        const QThread* writtenBy = nullptr;
        ResourceFile::hold(file);
        const auto release = qScopeGuard([] { ResourceFile::release(); });
        QVERIFY(ResourceFile(file).replace(
            "Cache",
            [&](XmlWriter& writer) {
                writtenBy = QThread::currentThread();
                // On the window's thread, waiting would block for good, since the release() that
                // ends the wait comes after Ok on that same thread. There the writer goes on, and
                // the check of writtenBy below fails instead.
                if (writtenBy != QCoreApplication::instance()->thread())
                    okReturned.acquire();
                writer.writeCharacters("large");
            },
            ResourceFile::Placement::Last));
        _setIconSize("30", "Ok");
        // If the writer runs on another thread, it is still waiting when this line is reached,
        // which shows that Ok did not wait for it.
        okReturned.release();

        OptionStore::get() = m_defaults;
        QVERIFY(OptionStore::read());
        QCOMPARE(_iconSize(), 30);
        QVERIFY(writtenBy != QCoreApplication::instance()->thread());
        QString cache;
        QVERIFY(
            ResourceFile(file).read("Cache", [&](XmlReader& reader) { cache = reader.readElementText(); }));
        QCOMPARE(cache, "large");
    }

    void defaultsAsksFirst()
    {
        _setIconSize("30", "Apply");
        const auto restore = [this](const QString& button) {
            auto answer = ModalAnswer::clicking<QuestionDialog>(button);
            ModalAnswer::click(*m_dialog, "Defaults");
            return answer.text();
        };

        QVERIFY(restore("Cancel").contains("Restore all options"));
        QCOMPARE(_iconSize(), 30);

        OptionStore::get().set("WITHOUT_DEFAULT", 1);
        QVERIFY(restore("Ok").contains("have no default values"));
        // Defaults acts on the live table at once, without Apply.
        QCOMPARE(_iconSize(), 24);
        QCOMPARE(optionWidget<OptionSpinBox>(*m_dialog, "LIST_ICON_SIZE")->value(), 24);
    }

    void aFontWithoutASizeIsNotGivenOne()
    {
        const QFont startup = QApplication::font();
        // The stored font is "Sans" without a size. Reading it under an application font of size
        // 21 must not fill in that size and store it when another option is applied.
        QApplication::setFont(QFont("Serif", 21));
        m_dialog->read();
        QApplication::setFont(startup);

        _setIconSize("30", "Apply");
        QCOMPARE(OptionStore::get().text("FONT_NAME"), "Sans");
    }

    void lookingAtThePixmapPathLeavesItsOrder()
    {
        auto answer = ModalAnswer::clicking<CustomDialog>("Close");
        ModalAnswer::click(*m_dialog, "Edit Pixmap Path");
        _setIconSize("30", "Apply");
        QCOMPARE(OptionStore::get().specialOptions("PIXMAP_PATH"), m_defaults.specialOptions("PIXMAP_PATH"));
    }

    void editsInTheSmallDialogsAreAppliedWithTheRest()
    {
        auto theme = ModalAnswer::to<IconThemeDialog>([](IconThemeDialog& dialog) {
            toggle(optionWidget<OptionCheckBox>(dialog, "USE_ICON_THEME"));
            retype(optionWidget<OptionLineEditor>(dialog, "ICON_THEME"), "night");
            ModalAnswer::click(dialog, "Close");
        });
        ModalAnswer::click(*m_dialog, "Edit Icon Theme");
        ModalAnswer::click(*m_dialog, "Apply");
        QCOMPARE(OptionStore::get().text("ICON_THEME"), "night");

        // Added to the live table while the main dialog is open; the path dialog must show it for
        // the edit to find its cell.
        OptionStore::get().add("PIXMAP_PATH", Option("/old"));
        auto path = ModalAnswer::to<CustomDialog>([](CustomDialog& dialog) {
            auto& list = *dialog.findChild<TreeView*>();
            editInPlace(list, cell(list, OptionModel::VALUE, "/old"), "/new");
            ModalAnswer::click(dialog, "Close");
        });
        ModalAnswer::click(*m_dialog, "Edit Pixmap Path");
        ModalAnswer::click(*m_dialog, "Apply");

        const Option::List directories = OptionStore::get().specialOptions("PIXMAP_PATH");
        QVERIFY(directories.contains(Option("/new")));
        // One more than the defaults: the edit replaced "/old" and did not add a second entry.
        QCOMPARE(directories.size(), m_defaults.specialOptions("PIXMAP_PATH").size() + 1);
    }

private:
    static int _iconSize() { return OptionStore::get().get<int>("LIST_ICON_SIZE"); }

    void _setIconSize(const QString& size, const QString& button)
    {
        retype(optionWidget<OptionSpinBox>(*m_dialog, "LIST_ICON_SIZE"), size);
        ModalAnswer::click(*m_dialog, button);
    }

    // Copied while the test object is constructed, before init() first assigns to the store; the
    // later resets rely on it.
    const Options m_defaults = OptionStore::get();
    QTemporaryDir m_directory;
    std::unique_ptr<Dialog> m_dialog;
};

QTEST_MAIN(BaseConfigurationDialogTest)
#include "BaseConfigurationDialogTest.moc"

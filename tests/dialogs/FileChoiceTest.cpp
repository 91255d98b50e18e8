/*
 * Tests choosing files by dialog, by drag and drop and by typing, for an image dialog with
 * preview, an icon button and an export dialog. The sample files are made once in a temporary
 * directory that the tests share and only read. The working directory of the file dialogs is
 * shared state as well, and is set back to the home directory before each test. Answers to modal
 * dialogs are prepared before the click that opens them, because that click does not return until
 * the dialog is closed.
 */
#include "dialogs/BrowseIconButton.h"
#include "dialogs/HtmlDialog.h"
#include "dialogs/ImageFileDialog.h"
#include "framework/InformationDialog.h"
#include "support/TestApplication.h"
#include "support/gui/ModalAnswer.h"
#include "widgets/FileDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Plays a whole drag in two events, as a widget gets a drop only after it has seen the drag enter.
// The data may live on the stack because sendEvent() returns only after the event is handled. The
// result is true only if the target accepted both events.
bool drop(QWidget* target, const QStringList& files)
{
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    QMimeData data;
    data.setUrls(urls);

    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent event({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &event);
    return enter.isAccepted() && event.isAccepted();
}

QLabel* previewOf(const ImageFileDialog& dialog)
{
    const auto* splitter = dialog.findChild<QSplitter*>();
    // The preview is in the last pane of the splitter, so the label is searched there and not in
    // the whole dialog, which has labels of its own.
    return splitter->widget(splitter->count() - 1)->findChild<QLabel*>();
}

void clickFile(QFileDialog& dialog, const QString& name)
{
    dialog.setViewMode(QFileDialog::List);
    const auto* list = dialog.findChild<QListView*>("listView");
    // The index is looked up anew on each use, since sorting may move the row between two
    // attempts. Before the file is listed, value(0) gives an invalid index.
    const auto found = [&] {
        return list->model()
            ->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole, name)
            .value(0);
    };
    // The list is filled and sorted in the background, so a click may come too early.
    QVERIFY(QTest::qWaitFor([&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found()).center());
        // Success is judged by the dialog's selection and not by the click, so a click that hit
        // nothing or another row is simply repeated.
        return dialog.selectedFiles().value(0).endsWith(name);
    }));
}

QSize shownSize(const BrowseIconButton& button)
{
    // This is the size of the picture itself, which may be smaller than the button's iconSize(). A
    // button without a picture gives an invalid size.
    return button.icon().availableSizes().value(0);
}

} // namespace

class FileChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // The large image is twice as wide as high, which makes a scaled size easy to check, and the
    // small one fits everywhere unscaled. The text file stays empty: opening it for writing is
    // enough to create it.
    void initTestCase()
    {
        for (const auto& [name, size] :
             {std::pair("large.png", QSize(2000, 1000)), {"small.png", QSize(30, 30)}}) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(_path(name)));
        }
        QVERIFY(QFile(_path("text.txt")).open(QIODevice::WriteOnly));
    }

    // Runs before every test function, so a directory set or reached by one test does not leak
    // into the next.
    void init() { FileDialog::workingDirectory() = File(QDir::homePath()); }

    void previewFollowsTheCurrentFile()
    {
        FileDialog::workingDirectory() = File(m_directory.path());
        ImageFileDialog dialog(nullptr);
        dialog.selectFile("large.png");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QLabel* preview = previewOf(dialog);
        // A large image is scaled to 80 percent of the label's width and keeps its proportions. A
        // label 200 wide would show 160 by 80.
        QCOMPARE(preview->pixmap().width(), int(preview->width() * 0.8));
        QCOMPARE(preview->pixmap().height(), preview->pixmap().width() / 2);

        clickFile(dialog, "text.txt");
        QVERIFY(preview->pixmap().isNull());

        // This switches the automatic preview off. The preview is already empty from the text
        // file, so it must stay empty on the next selection until "Preview" is clicked.
        ModalAnswer::click(dialog, "Automatic preview");
        clickFile(dialog, "small.png");
        QVERIFY(preview->pixmap().isNull());
        ModalAnswer::click(dialog, "Preview");
        QCOMPARE(preview->pixmap().size(), QSize(30, 30));
    }

    void dropOnThePreviewSelectsTheFirstFileThatExists()
    {
        ImageFileDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLabel* preview = previewOf(dialog);
        QVERIFY(!drop(preview, {_path("missing.png")}));

        // The missing file is passed over, the small one is taken, and the large one after it has
        // no effect.
        QVERIFY(drop(preview, {_path("missing.png"), _path("small.png"), _path("large.png")}));
        QCOMPARE(preview->pixmap().size(), QSize(30, 30));
        QCOMPARE(dialog.selectedFiles(), QStringList(_path("small.png")));

        // A folder is accepted too, but the dialog goes into it instead of previewing it.
        QVERIFY(drop(preview, {QDir::homePath()}));
        QCOMPARE(dialog.directory(), QDir::home());
    }

    void iconButtonBrowses()
    {
        TestApplication application;
        BrowseIconButton button(nullptr, _path("small.png"));
        button.show();
        {
            // The block ends this answer before the next one is set up for the same type of
            // dialog.
            auto answer = ModalAnswer::clicking<ImageFileDialog>("Cancel");
            QTest::mouseClick(&button, Qt::LeftButton);
            QCOMPARE(button.file(), _path("small.png"));
        }

        auto answer = ModalAnswer::to<ImageFileDialog>([](ImageFileDialog& dialog) {
            // The dialog opens with the button's present file selected, so its preview already
            // shows the small image.
            QCOMPARE(previewOf(dialog)->pixmap().size(), QSize(30, 30));
            clickFile(dialog, "large.png");
            ModalAnswer::click(dialog, "Open");
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(button.file(), _path("large.png"));
        // 2000 by 1000 fitted into 48 by 48 gives 48 by 24.
        QCOMPARE(shownSize(button), QSize(48, 24));
        // The accepted choice has moved the shared working directory from home to the folder of
        // the file.
        QCOMPARE(FileDialog::workingDirectory(), m_directory.path());

        // The option for tool buttons must not reach this button, whose icon stays at 48.
        application.configure("TOOLBUTTON_ICON_SIZE", 16);
        QCOMPARE(button.iconSize(), QSize(48, 48));
    }

    void iconButtonKeepsTheLastUsableFile()
    {
        BrowseIconButton button(nullptr);
        button.show();
        QCOMPARE(button.file(), "none");

        auto answer = ModalAnswer::clicking<InformationDialog>("Close");
        // The dropped files are tried in order. The button ends with large.png, the last one it
        // could use, although text.txt came after it and was reported in a dialog.
        QVERIFY(
            drop(&button, {_path("small.png"), _path("missing.png"), _path("large.png"), _path("text.txt")}));
        QCOMPARE(answer.text(), "Invalid icon file " + _path("text.txt"));
        QCOMPARE(button.file(), _path("large.png"));
        QCOMPARE(shownSize(button), QSize(48, 24));
    }

    void exportRemembersItsCommand()
    {
        TestApplication application;
        // Each run has a dialog of its own, so whatever the next one knows has passed through
        // state outside the dialog. Selecting all first makes the typed text replace a command
        // that is already filled in.
        const auto run = [](const QString& command, const QString& button) {
            HtmlDialog dialog(nullptr);
            dialog.show();
            QLineEdit* editor = dialog.findChild<QComboBox*>()->lineEdit();
            editor->selectAll();
            QTest::keyClicks(editor, command);
            ModalAnswer::click(dialog, button);
        };
        run("first", "Export");
        run("second --new window", "Export");
        run("third", "Cancel");

        const HtmlDialog dialog(nullptr);
        // The newest exported command comes first and is preset. The cancelled "third" is not
        // remembered, which leaves two entries.
        QCOMPARE(dialog.command(), "second --new window");
        const auto* commands = dialog.findChild<QComboBox*>();
        QCOMPARE(commands->count(), 2);
        QCOMPARE(commands->itemText(1), "first");
    }

    void exportTakesAFileACommandAndOptions()
    {
        TestApplication application;
        HtmlDialog dialog(nullptr);
        dialog.setOptionWidgets({});
        // Without option widgets no tabs are made at all. With them, each tab takes its text from
        // the widget's window title.
        QVERIFY(!dialog.findChild<QTabWidget*>());
        auto* options = new QWidget;
        options->setWindowTitle("Colours");
        dialog.setOptionWidgets({options});
        QCOMPARE(dialog.findChild<QTabWidget*>()->tabText(0), "Colours");

        dialog.addCommand("earlier");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The file's editor must have the focus once the dialog is shown, so that typing goes
        // there without a click.
        QTest::keyClicks(dialog.focusWidget(), "page.html");
        QCOMPARE(dialog.file(), "page.html");

        FileDialog::workingDirectory() = File(m_directory.path());
        auto answer = ModalAnswer::to<QFileDialog>([](QFileDialog& chooser) {
            clickFile(chooser, "text.txt");
            ModalAnswer::click(chooser, "Open");
        });
        // Only direct children are searched, because a tab bar has tool buttons of its own for
        // scrolling. The chosen path then becomes the command.
        QTest::mouseClick(dialog.findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly), Qt::LeftButton);
        QCOMPARE(dialog.command(), _path("text.txt"));
    }

private:
    [[nodiscard]] QString _path(const QString& name) const { return m_directory.filePath(name); }

    // Deleted from disk with the test object. Since all tests use it, none may change the files in
    // it.
    QTemporaryDir m_directory;
};

QTEST_MAIN(FileChoiceTest)
#include "FileChoiceTest.moc"

/*
 * Runs FileDialog on a small temporary tree and checks which kind of dialog appears, what it
 * returns and where the next one starts. Because getFile() and getFiles() block, each test first
 * prepares a ModalAnswer that acts on the dialog once it is open. The starting directory outlives
 * a single FileDialog, so init() sets it back to the temporary root before every test and data
 * row.
 */
#include "support/gui/ModalAnswer.h"
#include "widgets/FileDialog.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Types @p name into the file dialog, which must be of the given kind.
ModalAnswer typing(const QString& name, QFileDialog::FileMode expectedMode)
{
    // Captures by value, since the function runs after typing() has returned.
    return ModalAnswer::to<QFileDialog>([=](QFileDialog& dialog) {
        QCOMPARE(dialog.fileMode(), expectedMode);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
        // QFileDialog declares accept() protected while QDialog has it public. The call is
        // virtual, so QFileDialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
}

} // namespace

class FileDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A native dialog has no "fileNameEdit" child for typing() to find.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(QDir(m_root.path()).mkpath("sub/deep"));
        for (const char* name : {"sub/a", "sub/b"})
            QVERIFY(QFile(m_root.filePath(name)).open(QIODevice::WriteOnly));
    }

    void init() { FileDialog().selectFile(m_root.path()); }

    void nextDialogStartsWhereTheLastEnded_data()
    {
        QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
        QTest::addColumn<QFileDialog::FileMode>("fileMode");
        QTest::addColumn<QFileDialog::FileMode>("shownMode");
        QTest::addColumn<QString>("name");
        QTest::newRow("open") << QFileDialog::AcceptOpen << QFileDialog::AnyFile << QFileDialog::ExistingFile
                              << "sub/a";
        QTest::newRow("directory") << QFileDialog::AcceptOpen << QFileDialog::Directory
                                   << QFileDialog::Directory << "sub/deep";
        // The mode asked for is not always the one shown: saving turns Directory into AnyFile, and
        // opening turns AnyFile into ExistingFile.
        QTest::newRow("save") << QFileDialog::AcceptSave << QFileDialog::Directory << QFileDialog::AnyFile
                              << "sub/new";
    }

    void nextDialogStartsWhereTheLastEnded()
    {
        QFETCH(QFileDialog::AcceptMode, acceptMode);
        QFETCH(QFileDialog::FileMode, fileMode);
        QFETCH(QFileDialog::FileMode, shownMode);
        QFETCH(QString, name);
        const auto answer = typing(name, shownMode);
        QCOMPARE(FileDialog().setAcceptMode(acceptMode).setFileMode(fileMode).getFile(),
                 m_root.filePath(name));
        // The parent of the choice is remembered, even for a directory: "sub/deep" leads back to
        // "sub".
        QCOMPARE(FileDialog().selectedFile(), m_root.filePath("sub"));
    }

    void severalFilesAreChosenBesideTheSelectedOne()
    {
        FileDialog dialog;
        dialog.setFileMode(QFileDialog::Directory).selectFile(m_root.filePath("sub/a"));
        // Selecting a file is enough to move the starting directory; no dialog has been opened
        // yet.
        QCOMPARE(FileDialog().selectedFile(), m_root.filePath("sub"));

        // Quoted names are Qt's way of typing several files, here relative to "sub". getFiles()
        // overrides the Directory mode set above.
        const auto answer = typing(R"("a" "b")", QFileDialog::ExistingFiles);
        QCOMPARE(dialog.getFiles(), (QStringList{m_root.filePath("sub/a"), m_root.filePath("sub/b")}));
    }

    void cancellingAndEmptyNamesLeaveTheDirectoryAlone()
    {
        const auto answer = ModalAnswer::clicking<QFileDialog>("Cancel");
        QCOMPARE(FileDialog().selectFile("").getFile(), "");
        QCOMPARE(FileDialog().selectedFile(), m_root.path());
    }

private:
    QTemporaryDir m_root;
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"

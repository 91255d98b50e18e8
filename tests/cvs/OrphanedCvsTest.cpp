#include "Engine.h"
#include "support/CvsRepository.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int patience = 120'000;
constexpr int fileCount = 500;

/// Runs in a process of its own, which stands for the program: the engine runs @p command and reads
/// cvs, and says "reading" on standard output once cvs has reported its first file.
int readCvs(const QString& command, const File& directory, const QString& root)
{
    Engine cvs;
    QObject::connect(&cvs, &Engine::statusAvailable, &cvs, [](const File&, const FileInfo::List& records) {
        if (!records.isEmpty())
            ::write(STDOUT_FILENO, "reading\n", 8);
    });
    QObject::connect(&cvs, &Engine::commandCompleted, &cvs, [] { QCoreApplication::exit(0); });
    if (command == "commit")
        cvs.commit(directory, File());
    else if (command == "update")
        cvs.update(directory);
    else
        cvs.checkOut(directory, root, {CvsRepository::module}, "theirs");
    return QCoreApplication::exec();
}

/// Fills the empty module with files in a few directories, at revision 1.1.1.1: the first commit of
/// thousands of files would take minutes.
void importFiles(const CvsRepository& repository)
{
    const QTemporaryDir source;
    const WorkingCopy files(source.path());
    for (int i = 0; i < fileCount; ++i)
        files.write(QString("d%1/file%2").arg(i / 50).arg(i), "1\n");
    files.cvs({"-d", repository.root(), "import", "-m", "first", CvsRepository::module, "vendor", "start"});
}

void changeAll(const WorkingCopy& copy)
{
    for (int i = 0; i < fileCount; ++i)
        copy.write(QString("d%1/file%2").arg(i / 50).arg(i), "2\n");
}

/// Returns the processes named cvs that are children of this one.
QList<pid_t> cvsChildren()
{
    QList<pid_t> children;
    QDirIterator processes("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile stat(processes.next() + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The name comes in parentheses, and may hold blanks; the parent is the second field after it.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (line.contains("(cvs)") && fields.value(1).toLongLong() == ::getpid())
            children.append(static_cast<pid_t>(processes.fileName().toLongLong()));
    }
    return children;
}

/// Reaps the cvs processes that have come to this one, and tells whether none runs any more.
bool orphansHaveEnded()
{
    const QList<pid_t> children = cvsChildren();
    for (const pid_t child : children)
        ::waitpid(child, nullptr, WNOHANG);
    return cvsChildren().isEmpty();
}

/// Returns what cvs would still change in @p copy, new directories included: nothing, if it is whole.
QString whatIsMissing(const WorkingCopy& copy)
{
    QProcess cvs;
    cvs.setWorkingDirectory(copy.directory());
    cvs.start("cvs", {"-nq", "update", "-d"});
    if (!cvs.waitForFinished(patience))
        return "cvs -nq update hangs";
    return QString::fromUtf8(cvs.readAllStandardOutput() + cvs.readAllStandardError());
}

} // namespace

/// cvs once the program that reads it has died in the middle of a change: it finishes the change.
class OrphanedCvsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // cvs comes to this process when its reader dies, so that the test can wait for its end.
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    }

    void aWriteWhoseReaderDiesEndsWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("clientServer");
        for (const char* command : {"commit", "update", "checkout"}) {
            QTest::addRow("%s, local", command) << command << false;
            QTest::addRow("%s, through a server", command) << command << true;
        }
    }
    void aWriteWhoseReaderDiesEndsWhole()
    {
        QFETCH(QString, command);
        QFETCH(bool, clientServer);
        const CvsRepository repository({}, clientServer ? CvsRepository::Access::ClientServer
                                                        : CvsRepository::Access::Local);
        importFiles(repository);
        WorkingCopy copy(File("theirs").addPath(repository.workspace()));
        if (command == "commit") {
            copy = repository.checkOut("mine");
            changeAll(copy);
        } else if (command == "update") {
            copy = repository.checkOut("mine");
            const WorkingCopy other = repository.checkOut("other");
            changeAll(other);
            other.cvs({"-q", "commit", "-m", "second"});
        }

        QProcess reader;
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const File directory = command == "checkout" ? repository.workspace() : copy.directory();
        reader.start(QCoreApplication::applicationFilePath(),
                     {"--read", command, directory, repository.root()});
        QVERIFY(reader.waitForReadyRead(patience));
        QCOMPARE(::kill(static_cast<pid_t>(reader.processId()), SIGKILL), 0);
        QVERIFY(reader.waitForFinished(patience));
        QTRY_VERIFY_WITH_TIMEOUT(orphansHaveEnded(), patience);

        QCOMPARE(whatIsMissing(copy), "");
        QCOMPARE(repository.locks(), QStringList());
        if (command == "checkout") {
            QDirIterator files(copy.directory(), {"file*"}, QDir::Files, QDirIterator::Subdirectories);
            int found = 0;
            for (; files.hasNext(); files.next())
                ++found;
            QCOMPARE(found, fileCount);
        }
    }
};

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc == 5 && QByteArrayView(argv[1]) == "--read")
        return readCvs(argv[2], QString(argv[3]), argv[4]);

    OrphanedCvsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OrphanedCvsTest.moc"

/*
 * Gathers the settings of a dialog through setters that can be chained, then runs one of Qt's
 * static dialogs, which return when the user is done. A new object starts at the directory shared
 * by the whole process. A choice moves that directory to the parent of what was chosen, and a
 * cancelled dialog leaves it alone.
 */
#include "widgets/FileDialog.h"

#include "foundation/DebugOutput.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Drops the last part of the name, whatever it is: choosing the directory "/data/in" makes "/data"
// the shared one.
void rememberDirectoryOf(const QString& chosenFile)
{
    if (!chosenFile.isEmpty())
        FileDialog::workingDirectory() = File(QFileInfo(chosenFile).path());
}

} // namespace

FileDialog::FileDialog(QObject* parent)
    : QObject(parent), Counter("FileDialog"), m_selection(workingDirectory())
{
    DebugOutput::write("FileDialog::FileDialog.\n");
}

FileDialog& FileDialog::setAcceptMode(QFileDialog::AcceptMode mode)
{
    m_acceptMode = mode;
    return *this;
}

FileDialog& FileDialog::setFileMode(QFileDialog::FileMode mode)
{
    m_fileMode = mode;
    return *this;
}

FileDialog& FileDialog::setCaption(const QString& caption)
{
    m_caption = caption;
    return *this;
}

FileDialog& FileDialog::setFilter(const QString& filter)
{
    m_filter = filter;
    return *this;
}

FileDialog& FileDialog::setOptions(QFileDialog::Options options)
{
    m_options = options;
    return *this;
}

FileDialog& FileDialog::selectFile(const QString& file)
{
    if (!file.isEmpty()) {
        m_selection = file;
        const QFileInfo info(file);
        // A directory given here becomes the shared one itself, as written, while the directory of
        // a file is made absolute.
        workingDirectory() = File(info.isDir() ? file : info.absolutePath());
    }
    return *this;
}

QString FileDialog::getFile()
{
    DebugOutput::write("FileDialog::getFile.\n");
    const QString file = _askForFile();
    DebugOutput::write("FileDialog::getFile. Done.\n");
    rememberDirectoryOf(file);
    return file;
}

QStringList FileDialog::getFiles()
{
    DebugOutput::write("FileDialog::getFiles.\n");
    const QStringList files = QFileDialog::getOpenFileNames(qobject_cast<QWidget*>(parent()), m_caption,
                                                            m_selection, m_filter, nullptr, m_options);
    // A cancelled dialog gives an empty list, for which value(0) is an empty string and nothing is
    // remembered.
    rememberDirectoryOf(files.value(0));
    return files;
}

File& FileDialog::workingDirectory()
{
    // Set at the first call, so later changes of the process's current directory do not reach it.
    // Callers assign through the reference.
    static File directory(QDir::currentPath());
    return directory;
}

QString FileDialog::_askForFile()
{
    auto* widget = qobject_cast<QWidget*>(parent());
    // Saving comes first: the file mode then plays no part.
    if (m_acceptMode == QFileDialog::AcceptSave) {
        DebugOutput::write("FileDialog::getFile - getSaveFileName.\n");
        return QFileDialog::getSaveFileName(widget, m_caption, m_selection, m_filter, nullptr, m_options);
    }

    if (m_fileMode == QFileDialog::Directory) {
        // The flag stays in the options, so options() and later calls see it too.
        m_options |= QFileDialog::ShowDirsOnly;
        return QFileDialog::getExistingDirectory(widget, m_caption, m_selection, m_options);
    }

    DebugOutput::trace(1, "FileDialog::getFile - parent: ", widget);
    DebugOutput::trace(1, "FileDialog::getFile - caption: ", m_caption);
    DebugOutput::trace(1, "FileDialog::getFile - selection: ", m_selection);
    DebugOutput::trace(1, "FileDialog::getFile - filter: ", m_filter);
    DebugOutput::trace(1, "FileDialog::getFile - options: ", m_options.toInt());
    return QFileDialog::getOpenFileName(widget, m_caption, m_selection, m_filter, nullptr, m_options);
}

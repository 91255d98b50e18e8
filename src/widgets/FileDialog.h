#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QFileDialog>
#include <QObject>

/// Asks the user for files, starting in the directory where the last such dialog was closed.
///
///     const QString name = FileDialog(this).setAcceptMode(QFileDialog::AcceptSave).getFile();
class FileDialog : public QObject, public Counter
{
public:
    /// If @p parent is a widget, the dialog opens over it.
    explicit FileDialog(QObject* parent = nullptr);

    FileDialog& setAcceptMode(QFileDialog::AcceptMode mode);
    FileDialog& setFileMode(QFileDialog::FileMode mode);
    FileDialog& setCaption(const QString& caption);
    FileDialog& setFilter(const QString& filter);
    FileDialog& setOptions(QFileDialog::Options options);

    /// Opens the dialog at @p file, whose directory (or itself, if it is one) becomes the shared one.
    /// An empty name changes nothing.
    FileDialog& selectFile(const QString& file);

    /// Asks for a file to save, a directory or a file to open, as the modes say. Empty if cancelled.
    [[nodiscard]] QString getFile();

    /// Asks for files to open, whatever the modes say. Empty if cancelled.
    [[nodiscard]] QStringList getFiles();

    /// The directory that all file dialogs of the process share: at first, its current one.
    [[nodiscard]] static File& workingDirectory();

    [[nodiscard]] QFileDialog::AcceptMode acceptMode() const { return m_acceptMode; }
    [[nodiscard]] QFileDialog::FileMode fileMode() const { return m_fileMode; }
    [[nodiscard]] QString caption() const { return m_caption; }
    [[nodiscard]] QString selectedFile() const { return m_selection; }
    [[nodiscard]] QString filter() const { return m_filter; }
    [[nodiscard]] QFileDialog::Options options() const { return m_options; }

private:
    [[nodiscard]] QString _askForFile();

    QFileDialog::AcceptMode m_acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
    QString m_caption;
    QString m_selection;
    QString m_filter;
    QFileDialog::Options m_options;
};

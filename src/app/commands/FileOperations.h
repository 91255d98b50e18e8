#pragma once

#include "cvs/FileInfo.h"

#include <QCoreApplication>

#include <optional>

class CvsInterface;
class QWidget;

/// What the actions of the file browser do: ask the user, change the disk, and queue the cvs commands, each
/// followed by a status that shows its result. None waits for cvs.
///
/// It is made for one action, and keeps to the directory and the selection of that moment, whatever the
/// browser goes on to show while a dialog is open. An action whose dialog lists the selection hands it
/// over, so that a large one is held once while the dialog is open.
class FileOperations
{
    Q_DECLARE_TR_FUNCTIONS(FileOperations)

public:
    FileOperations(QWidget* parent, CvsInterface& cvs, const File& directory, FileInfo::List selection);

    void edit();
    void deleteFromDisk();

    void checkOut();
    void update();
    void updateDirectory();
    void add();
    void remove();
    void commit();
    void commitDirectory();

private:
    void _update(const FileInfo::List& files);
    void _commit(const QString& comment, const FileInfo::List& files);

    /// Returns an empty name for an empty comment, and nothing after a failure, which it reports.
    [[nodiscard]] std::optional<File> _writeCommentFile(const QString& comment);

    /// These return what went wrong, or an empty text.
    [[nodiscard]] static QString _delete(const FileInfo& record);
    [[nodiscard]] static QString _renameAsRemoved(const FileInfo& record);

    /// Applies @p change to each of @p files, and reports the failures in one dialog. Returns the others.
    FileInfo::List _changeOnDisk(const FileInfo::List& files, QString (*change)(const FileInfo&));

    QWidget* m_parent;
    CvsInterface& m_cvs;
    File m_directory;
    FileInfo::List m_selection;
};

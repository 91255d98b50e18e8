#include "app/commands/FileOperations.h"

#include "app/commands/CvsAddDialog.h"
#include "app/commands/CvsCheckOutDialog.h"
#include "app/commands/CvsCommitDialog.h"
#include "app/commands/CvsRemoveDialog.h"
#include "app/commands/Editors.h"
#include "app/commands/ModalNotice.h"
#include "app/commands/RemoveFilesDialog.h"
#include "cvs/AdministrativeFiles.h"
#include "cvs/CommentFiles.h"
#include "cvs/CvsInterface.h"
#include "cvs/CvsRoot.h"
#include "foundation/OptionStore.h"
#include "foundation/Util.h"
#include "framework/InformationDialog.h"

#include <QTemporaryFile>

#include <filesystem>
#include <utility>

namespace {

/// More would not fit on the screen.
constexpr int mostFailuresNamed = 10;

bool isAccepted(BaseDialog& dialog, const QString& title)
{
    return dialog.setWindowTitle(title).centerOnParent().exec() == QDialog::Accepted;
}

template <typename Predicate>
FileInfo::List without(FileInfo::List records, Predicate unwanted)
{
    records.removeIf(unwanted);
    return records;
}

/// "Select All" takes in the folder where cvs keeps its own files, and cvs refuses every command on that.
FileInfo::List withoutCvsFolder(FileInfo::List records)
{
    const auto isCvsFolder = [](const FileInfo& record) {
        return record.isFolder() && record.file().localName() == "CVS";
    };

    // Chosen alone it stays: no names at all would mean the whole directory.
    return records.size() > 1 ? without(std::move(records), isCvsFolder) : records;
}

} // namespace

FileOperations::FileOperations(QWidget* parent, CvsInterface& cvs, const File& directory,
                               FileInfo::List selection)
    : m_parent(parent),
      m_cvs(cvs),
      m_directory(directory),
      m_selection(without(std::move(selection), std::mem_fn(&FileInfo::isNavigator)))
{}

void FileOperations::edit()
{
    for (const FileInfo& record : std::as_const(m_selection)) {
        if (record.isDocument() && record.file().exists() && !Editors::edit(m_parent, record.file()))
            return;
    }
}

void FileOperations::deleteFromDisk()
{
    RemoveFilesDialog dialog(m_parent, m_selection);
    if (isAccepted(dialog, tr("Delete Files - Quorlend")))
        _changeOnDisk(m_selection, _delete);
}

void FileOperations::checkOut()
{
    CvsCheckOutDialog dialog(m_parent);
    dialog.setRoot(m_cvs.root().isEmpty() ? OptionStore::get().text("DEFAULT_CVSROOT") : m_cvs.root());
    if (!isAccepted(dialog, tr("Checkout Files - Quorlend")))
        return;

    m_cvs.checkOut(m_directory, dialog.root(), dialog.modules(), dialog.localName());
    OptionStore::get().setRaw("DEFAULT_CVSROOT", CvsRoot::withoutPassword(dialog.root()));
}

void FileOperations::update()
{
    _update(withoutCvsFolder(std::exchange(m_selection, {})));
}

void FileOperations::updateDirectory()
{
    _update({});
}

void FileOperations::add()
{
    CvsAddDialog dialog(
        m_parent, without(withoutCvsFolder(std::exchange(m_selection, {})), std::mem_fn(&FileInfo::isLink)));
    if (!isAccepted(dialog, tr("Add Files - Quorlend")))
        return;

    const FileInfo::List files = dialog.selectedFiles();
    m_cvs.add(m_directory, files);
    m_cvs.logStatus(m_directory, files);
}

void FileOperations::remove()
{
    const FileInfo::List documents =
        without(std::exchange(m_selection, {}), std::not_fn(&FileInfo::isDocument));
    QStringList names;
    for (const FileInfo& record : documents)
        names.append(record.file().localName());

    // The status shown is as old as the last answer of cvs, and a file may have been edited since; so the
    // file is compared with its entry as cvs itself compares them, which costs a reading of the entries and
    // one look at each file. A file touched but not changed is taken for changed, and kept: the safe side.
    using Unsaved = AdministrativeFiles::Unsaved;
    const QHash<QString, Unsaved> unsaved = AdministrativeFiles(m_directory).unsaved(names);
    const auto lacking = [&](Unsaved what) {
        return without(documents, [&](const FileInfo& record) {
            const auto found = unsaved.constFind(record.file().localName());
            return found == unsaved.cend() || *found != what;
        });
    };
    CvsRemoveDialog dialog(m_parent, documents, lacking(Unsaved::WHOLE_FILE), lacking(Unsaved::CHANGES));
    dialog.setMode(CvsRemoveDialog::DELETE_FILES);
    if (!isAccepted(dialog, tr("Remove Files - Quorlend")))
        return;

    const bool deletes = dialog.mode() == CvsRemoveDialog::DELETE_FILES;
    const FileInfo::List gone = _changeOnDisk(dialog.selectedFiles(), deletes ? _delete : _renameAsRemoved);

    // Without names, cvs would remove every missing file of the tree.
    if (gone.isEmpty())
        return;
    m_cvs.remove(m_directory, gone);
    m_cvs.logStatus(m_directory, gone);
}

void FileOperations::commit()
{
    const auto isLinkToFile = [](const FileInfo& record) { return record.isDocument() && record.isLink(); };
    CvsCommitDialog dialog(m_parent, without(withoutCvsFolder(std::exchange(m_selection, {})), isLinkToFile));
    if (isAccepted(dialog, tr("Commit Files - Quorlend")))
        _commit(dialog.comment(), dialog.selectedFiles());
}

void FileOperations::commitDirectory()
{
    FileInfo directory(m_directory, FileInfo::FOLDER);
    directory.update();

    CvsCommitDialog dialog(m_parent, directory);
    if (isAccepted(dialog, tr("Commit Directory - Quorlend")))
        _commit(dialog.comment(), {});
}

void FileOperations::_update(const FileInfo::List& files)
{
    m_cvs.update(m_directory, files);
    m_cvs.logStatus(m_directory, files);
}

void FileOperations::_commit(const QString& comment, const FileInfo::List& files)
{
    const std::optional<File> commentFile = _writeCommentFile(comment);
    if (!commentFile)
        return;

    m_cvs.commit(m_directory, *commentFile, files);
    m_cvs.logStatus(m_directory, files);
}

std::optional<File> FileOperations::_writeCommentFile(const QString& comment)
{
    if (comment.isEmpty())
        return File();

    // The directory is open to everybody; a QTemporaryFile is new, and for its owner's eyes only.
    QTemporaryFile file(CommentFiles::nameTemplate());
    const QByteArray bytes = comment.toLocal8Bit();
    if (file.open() && file.write(bytes) == bytes.size() && file.flush()) {
        file.setAutoRemove(false);
        return file.fileName();
    }

    const QString message = tr("Unable to write the comment to a file in '%1': %2\n<Commit> canceled.");
    ModalNotice::show(new InformationDialog(m_parent, message.arg(Util::tmp(), file.errorString())));
    return std::nullopt;
}

QString FileOperations::_delete(const FileInfo& record)
{
    // These remove a link and not what it points to, and unlike File they say why they failed. A folder that
    // has taken the place of a file since it was listed is not what the user agreed to lose.
    const std::string name = QFile::encodeName(record.file()).toStdString();
    std::error_code error;
    if (record.isFolder())
        std::filesystem::remove_all(name, error);
    else
        std::filesystem::remove(name, error);

    if (!error)
        return {};
    return tr("Unable to delete '%1': %2").arg(record.file(), QString::fromStdString(error.message()));
}

QString FileOperations::_renameAsRemoved(const FileInfo& record)
{
    const File& file = record.file();
    const File newName = file.truncatedName() + "_removed." + file.extension();
    QFile source(file);

    // QFile spares a file of the new name, but would write through a broken link.
    if (!source.exists() || (!newName.isLink() && source.rename(newName)))
        return {};
    const QString cause = newName.isLink() ? tr("Destination file exists") : source.errorString();
    return tr("Unable to rename '%1' to '%2': %3").arg(file, newName.localName(), cause);
}

FileInfo::List FileOperations::_changeOnDisk(const FileInfo::List& files, QString (*change)(const FileInfo&))
{
    FileInfo::List changed;
    QStringList failures;
    for (const FileInfo& record : files) {
        if (const QString failure = change(record); failure.isEmpty())
            changed << record;
        else
            failures << failure;
    }

    if (const qsizetype unnamed = failures.size() - mostFailuresNamed; unnamed > 0)
        failures = failures.first(mostFailuresNamed) << tr("... and %1 more.").arg(unnamed);
    if (!failures.isEmpty())
        ModalNotice::show(new InformationDialog(m_parent, failures.join('\n')));
    return changed;
}

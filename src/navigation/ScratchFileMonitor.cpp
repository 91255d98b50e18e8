/*
 * Collects files and directories in an ordered set, and on request offers the files in a dialog
 * and removes those selected. Directories are never offered; they are looked at only after the
 * dialog has been accepted, and go only if their whole tree holds no file.
 */
#include "navigation/ScratchFileMonitor.h"

#include "files/FileRecord.h"
#include "foundation/DebugOutput.h"
#include "navigation/ScratchFileRemoveDialog.h"

#include <algorithm>

namespace {

// A link to a directory counts as a file: it is offered as such, and keeps the directory that
// contains it from being removed.
bool isRealDirectory(const File& file)
{
    return file.isDirectory() && !file.isLink();
}

/// Removes @p directory if it holds nothing but directories.
void removeIfEmpty(const File& directory)
{
    // Hidden files are listed too, so a single one keeps the directory. An empty list passes the
    // test below, and the directory itself is then removed.
    File::List tree = directory.listFiles(File::Recursive | File::ShowHidden);
    if (!std::ranges::all_of(tree, isRealDirectory))
        return;

    // One at a time, the deepest first: the system then spares any that has just been given a file.
    std::sort(tree.rbegin(), tree.rend());
    for (const File& subdirectory : std::as_const(tree))
        subdirectory.remove();
    directory.remove();
}

} // namespace

ScratchFileMonitor::ScratchFileMonitor(QObject* parent) : QObject(parent), Counter("ScratchFileMonitor") {}

void ScratchFileMonitor::add(const File& file)
{
    DebugOutput::trace(1, "ScratchFileMonitor::add - ", file);
    m_files.insert(file);
}

void ScratchFileMonitor::deleteScratchFiles()
{
    DebugOutput::write("ScratchFileMonitor::deleteScratchFiles.\n");

    FileRecord::List offered;
    for (const File& file : m_files) {
        if (file.exists() && file.isWritable() && !isRealDirectory(file))
            offered.append(FileRecord(file));
    }
    // Without this, the user would be shown an empty dialog.
    if (offered.isEmpty())
        return;

    ScratchFileRemoveDialog dialog(nullptr, offered);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Files that were not selected stay in the set and can be offered again by a later call.
    for (const FileRecord& record : dialog.selectedFiles()) {
        record.file().remove();
        m_files.erase(record.file());
    }
    for (const File& file : m_files) {
        if (isRealDirectory(file))
            removeIfEmpty(file);
    }
}

/*
 * Fills the rows of the base dialog from one record, leaving out what doesn't apply to its kind.
 */
#include "app/browser/FileInformationDialog.h"

#include "cvs/FileInfo.h"
#include "foundation/DebugOutput.h"
#include "foundation/TimeStamp.h"

FileInformationDialog::FileInformationDialog(QWidget* parent, const FileInfo& fileInfo)
    : BaseFileInformationDialog(parent)
{
    DebugOutput::write("FileInformationDialog::FileInformationDialog.\n");

    const File& file = fileInfo.file();
    setWindowTitle(file.localName() + " - Quorlend");
    setFile(file.localName());
    setLocation(file.path());
    setType(fileInfo.typeString());
    // A size is given for plain documents only, not for folders or links.
    if (fileInfo.isDocument() && !fileInfo.isLink())
        setSize(fileInfo.size());

    // These times are asked of the file itself, so it has to be local; the modification time below
    // comes from the record and is shown for others too.
    if (fileInfo.isLocal()) {
        setCreated(TimeStamp(file.created()));
        setAccessed(TimeStamp(file.lastAccessed()));
        setPermissions(fileInfo.permissions());
    }
    setModified(TimeStamp(fileInfo.lastModified()));
    addRow(tr("Status:"), FileInfo::statusText(fileInfo.status()));

    setUser(fileInfo.user());
    setGroup(fileInfo.group());
    adjustSize();
}

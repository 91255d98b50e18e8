/*
 * Both public functions hand _start an option name, the files and a complaint; it builds one
 * command from the option's text and the expanded file names, and runs it. After a failure the
 * notice does not block, so the caller gets false while the dialog is still open.
 */
#include "app/commands/Editors.h"

#include "app/commands/ModalNotice.h"
#include "foundation/Command.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"

bool Editors::edit(QWidget* parent, const File& file)
{
    return _start(parent, "EDITOR", {file}, tr("Unable to start the text editor '%1'."));
}

bool Editors::compare(QWidget* parent, const File& first, const File& second)
{
    return _start(parent, "DIFF_EDITOR", {first, second}, tr("Unable to start the diff editor '%1'."));
}

bool Editors::_start(QWidget* parent, const QString& option, const File::List& files,
                     const QString& complaint)
{
    Command command(OptionStore::get().text(option));
    // Read before the files join the command: with an empty option, value(0) would afterwards be
    // the first file.
    const QString program = command.value(0);
    for (const File& file : files)
        command << file.expand();

    // Without a program, the first file would be run in its place.
    if (!program.isEmpty() && command.run())
        return true;

    const QString advice = tr("Check that it is installed, or choose another one on the \"Applications\" "
                              "page of the configuration.");
    ModalNotice::show(new InformationDialog(parent, complaint.arg(program) + '\n' + advice));
    return false;
}

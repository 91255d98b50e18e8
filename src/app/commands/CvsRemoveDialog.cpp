#include "app/commands/CvsRemoveDialog.h"

#include "foundation/DebugOutput.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

CvsRemoveDialog::CvsRemoveDialog(QWidget* parent, const FileInfo::List& files)
    : FileSelectionDialog(parent, files), m_modes(new QButtonGroup(this))
{
    DebugOutput::write("CvsRemoveDialog::CvsRemoveDialog.\n");

    auto* box = new QGroupBox(tr("Options"), this);
    auto* choices = new QVBoxLayout(box);
    const auto addMode = [&](Mode mode, const QString& text, const QString& toolTip) {
        auto* button = new QRadioButton(text, box);
        button->setToolTip(toolTip);
        m_modes->addButton(button, mode);
        choices->addWidget(button);
    };
    addMode(DELETE_FILES, tr("Remove files from disk"),
            tr("Delete files from disk prior to removing them from the repository"));
    addMode(RENAME_FILES, tr("Rename files on disk"),
            tr("Rename files from disk prior to removing them from the repository"));
    choices->addStretch();

    // The empty label stands beside the one above the list.
    buttonLayout()->addWidget(new QLabel(this));
    buttonLayout()->addWidget(box, 1);

    _setCommand(tr("Remove"), tr("Remove selected files from the repository. \n"
                                 "Note that the files must be removed/renamed from disk first"));
    okButton()->setFocus();
    adjustSize();
}

CvsRemoveDialog::Mode CvsRemoveDialog::mode() const
{
    return m_modes->checkedId() == DELETE_FILES ? DELETE_FILES : RENAME_FILES;
}

void CvsRemoveDialog::setMode(Mode mode)
{
    m_modes->button(mode)->setChecked(true);
}

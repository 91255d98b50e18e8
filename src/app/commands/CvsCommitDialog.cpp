/*
 * Adds a comment editor to the file selection dialog. The text starts from a static member shared
 * by all instances, and _saveComments() writes it back on acceptance.
 */
#include "app/commands/CvsCommitDialog.h"

#include "foundation/DebugOutput.h"
#include "text/TextEditor.h"
#include "views/TreeView.h"

#include <QAction>
#include <QLabel>

namespace {

/// The first line of a comment should fit without wrapping.
constexpr int usualLineLength = 60;

} // namespace

CvsCommitDialog::CvsCommitDialog(QWidget* parent, const FileInfo::List& files)
    : FileSelectionDialog(parent, files), m_editor(new TextEditor(this))
{
    DebugOutput::write("CvsCommitDialog::CvsCommitDialog.\n");

    m_editor->setWrapFromOptions(false);
    m_editor->wrapModeAction()->setChecked(true);
    // Pasted text loses its formatting, as comment() returns plain text anyway.
    m_editor->setAcceptRichText(false);
    m_editor->setPlainText(m_lastComment);
    m_editor->setMinimumWidth(usualLineLength * m_editor->fontMetrics().averageCharWidth());
    m_editor->setFocus();
    buttonLayout()->addWidget(new QLabel(tr("Comments:"), this));
    buttonLayout()->addWidget(m_editor, 1);

    _setCommand(tr("Commit"), tr("Commit selected files to the repository"));
    // Connected to accepted() alone, so cancelling leaves the remembered comment as it was.
    connect(this, &QDialog::accepted, this, &CvsCommitDialog::_saveComments);
    adjustSize();
}

// Delegates with a list of one record. NoUpdate makes its row current without touching the
// selection, and the focus moves from the editor to OK.
CvsCommitDialog::CvsCommitDialog(QWidget* parent, const FileInfo& directory)
    : CvsCommitDialog(parent, FileInfo::List{directory})
{
    list().selectionModel()->setCurrentIndex(model().index(directory), QItemSelectionModel::NoUpdate);
    okButton()->setFocus();
}

QString CvsCommitDialog::comment() const
{
    return m_editor->toPlainText();
}

void CvsCommitDialog::_saveComments()
{
    m_lastComment = comment();
}

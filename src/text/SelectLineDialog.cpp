/*
 * Turns the typed number into a zero-based line index and emits it on each edit, and again on
 * Return or OK.
 */
#include "text/SelectLineDialog.h"

#include "foundation/DebugOutput.h"

#include <QIntValidator>
#include <QLabel>

SelectLineDialog::SelectLineDialog(QWidget* parent, Qt::WindowFlags flags)
    : CustomDialog(parent, OkButton | CancelButton, flags), m_editor(new AnimatedLineEditor(this))
{
    DebugOutput::write("SelectLineDialog::SelectLineDialog.\n");
    setWindowTitle(tr("Goto Line Number"));
    setMinimumSize(250, 100);

    auto* validator = new QIntValidator(m_editor);
    validator->setBottom(0);
    m_editor->setValidator(validator);

    auto* label = new QLabel(tr("Goto line number:"), this);
    label->setBuddy(m_editor);
    mainLayout()->addWidget(label);
    mainLayout()->addWidget(m_editor, 1);

    connect(m_editor, &QLineEdit::returnPressed, this, &SelectLineDialog::_selectLine);
    connect(m_editor, &QLineEdit::textChanged, this, &SelectLineDialog::_selectLine);
    connect(okButton(), &QPushButton::clicked, this, &SelectLineDialog::_selectLine);
}

void SelectLineDialog::_selectLine()
{
    // The field counts from 1, so 12 is emitted as 11. toInt() returns 0 for text that it can't
    // parse, so an empty field gives -1, and so does a typed 0.
    emit lineSelected(locale().toInt(m_editor->text()) - 1);
}

/*
 * Extends the find dialog with a replacement text and three requests: replace once, in the
 * selection or in the window. As with finding, the dialog changes no text itself but emits a
 * signal carrying the complete TextSelection. The three buttons and Return in the replacement
 * field all go through _request(), which emits the chosen signal and then records the replacement
 * in its history.
 */
#include "text/BaseReplaceDialog.h"

#include "foundation/DebugOutput.h"
#include "text/search/HistoryComboBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Separate from the searched texts, but shared in the same way by the replace dialogs.
HistoryComboBox::History& replacedStrings()
{
    static HistoryComboBox::History history;
    return history;
}

} // namespace

BaseReplaceDialog::BaseReplaceDialog(QWidget* parent, Qt::WindowFlags flags)
    : BaseFindDialog(parent, flags), m_replaceEditor(new HistoryComboBox(replacedStrings(), this))
{
    DebugOutput::write("BaseReplaceDialog::BaseReplaceDialog.\n");
    setWindowTitle(tr("Replace"));
    setOptionName("REPLACE_DIALOG");
    // Typing a text to find starts no search here; a request needs Return or a button.
    setFindsWhileTyping(false);

    addEditorRow(tr("Replace with:"), m_replaceEditor);
    const QLineEdit* field = m_replaceEditor->lineEdit();
    connect(field, &QLineEdit::textChanged, this, &BaseReplaceDialog::replaceTextChanged);
    connect(field, &QLineEdit::returnPressed, this, [this] {
        _request(&BaseReplaceDialog::replace);
        // Return bypasses the buttons, which would record the searched text themselves, so it is
        // done here.
        _updateFindComboBox();
    });

    QPushButton* inSelection = _createRequestButton(tr("Selection"), &BaseReplaceDialog::replaceInSelection);
    inSelection->setToolTip(tr("Replace all occurence of the search string in selected text"));
    QPushButton* inWindow = _createRequestButton(tr("Window"), &BaseReplaceDialog::replaceInWindow);
    inWindow->setToolTip(tr("Replace all occurence of the search string in the entire window"));
    locationLayout()->addWidget(new QLabel(tr("Replace in:"), this));
    locationLayout()->addWidget(inSelection);
    locationLayout()->addWidget(inWindow);

    QPushButton* replaceButton = _createRequestButton(tr("Replace"), &BaseReplaceDialog::replace);
    // Inserting at the index of the Find button puts Replace directly before it.
    buttonLayout()->insertWidget(buttonLayout()->indexOf(findButton()), replaceButton);

    setTabOrder(editor(), m_replaceEditor);
    setTabOrder(entireWordCheckBox(), inSelection);
    setTabOrder(inSelection, inWindow);
    setTabOrder(findButton(), replaceButton);
}

BaseReplaceDialog::~BaseReplaceDialog()
{
    DebugOutput::write("BaseReplaceDialog::~BaseReplaceDialog.\n");
}

CustomComboBox* BaseReplaceDialog::replaceEditor() const
{
    return m_replaceEditor;
}

void BaseReplaceDialog::setReplaceText(const QString& text)
{
    m_replaceEditor->setEditText(text);
}

void BaseReplaceDialog::synchronize()
{
    DebugOutput::write("BaseReplaceDialog::synchronize.\n");
    BaseFindDialog::synchronize();
    // Unlike the text to find, the replacement does not survive: the field is emptied before its
    // list is refilled.
    m_replaceEditor->clearEditText();
    m_replaceEditor->refill();
    editor()->setFocus();
}

TextSelection BaseReplaceDialog::selection(bool noIncrement) const
{
    TextSelection selection = BaseFindDialog::selection(noIncrement);
    selection.setReplaceText(m_replaceEditor->currentText());
    return selection;
}

QPushButton* BaseReplaceDialog::_createRequestButton(const QString& text, Request request)
{
    QPushButton* button = createSearchButton(text);
    // createSearchButton() has already connected the history update, so a click records the
    // searched text before the request goes out.
    connect(button, &QPushButton::clicked, this, [this, request] { _request(request); });
    return button;
}

void BaseReplaceDialog::_request(Request request)
{
    // Signals are ordinary member functions, so a pointer selects which one to emit. The selection
    // is built at this moment and includes the current replacement text.
    emit(this->*request)(selection(false));
    m_replaceEditor->remember();
}

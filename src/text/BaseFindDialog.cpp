/*
 * Builds the find dialog and turns its controls into a TextSelection, which goes out with find().
 * Return and the Find button ask for a full search, while typing asks for one with NO_INCREMENT
 * set. Texts enter the shared history when a search is requested or when setText() is called, not
 * at each keystroke. Buttons registered with addDisabledButton() follow the text field and are
 * disabled while it is empty.
 */
#include "text/BaseFindDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "text/search/HistoryComboBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

// Bounds what propose() passes on: of a 5000-character proposal, the first 1024 remain.
constexpr int longestProposal = 1024;

// A function-local static is created at first use and outlives the dialogs, so a text searched in
// one is offered in the next.
HistoryComboBox::History& searchedStrings()
{
    static HistoryComboBox::History history;
    return history;
}

} // namespace

BaseFindDialog::BaseFindDialog(QWidget* parent, Qt::WindowFlags flags)
    : BaseDialog(parent, flags),
      Counter("BaseFindDialog"),
      m_editorLayout(new QGridLayout),
      m_locationLayout(new QHBoxLayout),
      m_buttonLayout(new QHBoxLayout),
      m_editor(new HistoryComboBox(searchedStrings(), this)),
      m_label(new QLabel(this))
{
    DebugOutput::write("BaseFindDialog::BaseFindDialog.\n");
    setOptionName("FIND_DIALOG");
    setWindowTitle(tr("Find"));

    auto* separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_label->setMargin(2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    layout->addLayout(m_editorLayout);
    layout->addLayout(_createOptions());
    layout->addWidget(m_label, 1);
    layout->addLayout(m_locationLayout);
    layout->addWidget(separator);
    layout->addLayout(m_buttonLayout);
    // The buttons come after the editor exists, because registering one reads text() at once to
    // set its enabled state.
    addEditorRow(tr("Text to find:"), m_editor);
    _createButtons();

    const QLineEdit* field = m_editor->lineEdit();
    // Qt runs slots in the order of connection, so Return first searches and then enters the text
    // into the history.
    connect(field, &QLineEdit::returnPressed, this, &BaseFindDialog::_find);
    connect(field, &QLineEdit::returnPressed, this, &BaseFindDialog::_updateFindComboBox);
    connect(field, &QLineEdit::textChanged, this, &BaseFindDialog::_updateButtons);
    connect(field, &QLineEdit::textChanged, this, &BaseFindDialog::_findNoIncrement);
}

CustomComboBox* BaseFindDialog::editor() const
{
    return m_editor;
}

QString BaseFindDialog::text() const
{
    return m_editor->currentText();
}

void BaseFindDialog::setText(const QString& text)
{
    // A changed text fires textChanged, so this may already emit find() if searching while typing
    // is on and no regular expression is chosen.
    m_editor->setEditText(text);
    m_editor->remember();
    m_editor->lineEdit()->selectAll();
}

void BaseFindDialog::synchronize()
{
    DebugOutput::write("BaseFindDialog::synchronize.\n");
    // Refilling can disturb the edit field and so reach _findNoIncrement(). The rollback restores
    // the former value, so a dialog that never searches while typing stays that way.
    const QScopedValueRollback quiet(m_findsWhileTyping, false);
    m_editor->refill();
}

void BaseFindDialog::propose(const QString& proposal)
{
    showWith(proposal.left(longestProposal));
}

void BaseFindDialog::showWith(const QString& text)
{
    centerOnParent().show();
    synchronize();
    // Cleared before setText(), which may start a search whose "Not found" must remain visible.
    clearLabel();
    setText(text);
    activateWindow();
    // Focus is set last because synchronize() is virtual and an override may move it.
    m_editor->setFocus();
}

void BaseFindDialog::enableEntireWord(bool enabled)
{
    // Remembered so that _regExpChecked() can tell whether to enable the box again when the
    // expression mode ends.
    m_offersEntireWord = enabled;
    m_entireWord->setEnabled(enabled);
    if (!enabled)
        m_entireWord->setChecked(false);
}

void BaseFindDialog::enableRegExp(bool enabled)
{
    m_regExp->setEnabled(enabled);
    // Unchecking a checked box also runs _regExpChecked(false), which clears the case option too.
    if (!enabled)
        m_regExp->setChecked(false);
}

TextSelection BaseFindDialog::selection(bool noIncrement) const
{
    TextSelection selection(text());
    selection.setFlag(TextSelection::BACKWARD, m_backward->isChecked());
    selection.setFlag(TextSelection::CASE_SENSITIVE, m_caseSensitive->isChecked());
    selection.setFlag(TextSelection::ENTIRE_WORD, m_entireWord->isChecked());
    selection.setFlag(TextSelection::REGEXP, m_regExp->isChecked());
    selection.setFlag(TextSelection::NO_INCREMENT, noIncrement);
    return selection;
}

void BaseFindDialog::addDisabledButton(QAbstractButton* button)
{
    m_disabledButtons.append(button);
    // Applies the rule right away, so a button added while the field is empty starts disabled.
    _updateButtons(text());
}

void BaseFindDialog::clearLabel()
{
    m_label->clear();
}

void BaseFindDialog::matchFound()
{
    clearLabel();
}

void BaseFindDialog::noMatchFound()
{
    // With an empty field nothing was asked for, so no failure is shown.
    if (!text().isEmpty())
        m_label->setText(tr("Not found"));
}

void BaseFindDialog::addEditorRow(const QString& label, QWidget* editor)
{
    auto* caption = new QLabel(label, this);
    caption->setBuddy(editor);
    // Each row holds two items, a caption and an editor: a count of 0 gives row 0, a count of 2
    // gives row 1.
    const int row = m_editorLayout->count() / 2;
    m_editorLayout->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_editorLayout->addWidget(editor, row, 1);
}

QPushButton* BaseFindDialog::createSearchButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    // Otherwise QDialog could also click this button when Return is pressed in the field, on top
    // of the returnPressed handlers.
    button->setAutoDefault(false);
    addDisabledButton(button);
    // Connected before the caller adds its own handler, so on a click the text is remembered first
    // and the request follows.
    connect(button, &QPushButton::clicked, this, &BaseFindDialog::_updateFindComboBox);
    return button;
}

void BaseFindDialog::_updateFindComboBox()
{
    m_editor->remember();
}

QLayout* BaseFindDialog::_createOptions()
{
    auto* grid = new QGridLayout;
    const auto add = [this, grid](const QString& text, const QString& toolTip) {
        auto* box = new QCheckBox(text, this);
        box->setToolTip(toolTip);
        // Fills two columns from the number of boxes so far: the third box sees a count of 2 and
        // lands in row 1, column 0.
        grid->addWidget(box, grid->count() / 2, grid->count() % 2);
        return box;
    };
    m_backward = add(tr("Search backward"), tr("Perform search backward"));
    m_caseSensitive = add(tr("Case sensitive"), tr("Case sensitive search"));
    m_regExp = add(tr("Regular expresion"), tr("Search text using regular expression"));
    m_entireWord = add(tr("Entire word"), {});
    connect(m_regExp, &QCheckBox::toggled, this, &BaseFindDialog::_regExpChecked);
    return grid;
}

void BaseFindDialog::_createButtons()
{
    m_findButton = createSearchButton(tr("Find"));
    m_findButton->setIcon(IconEngine::get(IconNames::find));
    connect(m_findButton, &QPushButton::clicked, this, &BaseFindDialog::_find);

    auto* closeButton = new QPushButton(IconEngine::get(IconNames::dialogClose), tr("Close"), this);
    closeButton->setAutoDefault(false);
    closeButton->setShortcut(Qt::Key_Escape);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    m_buttonLayout->addStretch(1);
    m_buttonLayout->addWidget(m_findButton);
    m_buttonLayout->addWidget(closeButton);
}

void BaseFindDialog::_find()
{
    // selection() is virtual, so a subclass can add to the request, as the replace dialog does
    // with its replacement text.
    emit find(selection(false));
}

void BaseFindDialog::_findNoIncrement()
{
    // A half-typed expression is rarely valid.
    if (m_findsWhileTyping && !m_regExp->isChecked())
        emit find(selection(true));
}

void BaseFindDialog::_regExpChecked(bool checked)
{
    DebugOutput::write("BaseFindDialog::_regExpChecked.\n");
    // Case sensitivity follows the expression mode both ways; a choice made earlier is
    // overwritten. The user can still change it afterwards.
    m_caseSensitive->setChecked(checked);
    // Whole words cannot be combined with an expression, and leaving that mode enables the box
    // again only if the owner offers it.
    m_entireWord->setEnabled(m_offersEntireWord && !checked);
    if (checked)
        m_entireWord->setChecked(false);
}

void BaseFindDialog::_updateButtons(const QString& text)
{
    DebugOutput::write("BaseFindDialog::_updateButtons.\n");
    for (QAbstractButton* button : std::as_const(m_disabledButtons))
        button->setEnabled(!text.isEmpty());
    DebugOutput::write("BaseFindDialog::_updateButtons - done.\n");
}

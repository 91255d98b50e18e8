/*
 * Collects a file name and a command for an export. The constructor fills the combo box with the
 * commands stored under one option key, and a click on the OK button adds the current command
 * under the same key, so that a later dialog can offer it. file() and command() read the editors
 * directly and return what they hold at the time of the call.
 */
#include "dialogs/HtmlDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "text/BrowsedLineEditor.h"
#include "text/CustomComboBox.h"
#include "widgets/FileDialog.h"
#include "widgets/GridLayout.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr auto commandOption = "HTML_COMMAND";
constexpr int spacing = 2;

} // namespace

HtmlDialog::HtmlDialog(QWidget* parent)
    : CustomDialog(parent, OkButton | CancelButton | Separator),
      m_fileEditor(new BrowsedLineEditor(this)),
      m_commandBox(new CustomComboBox(this))
{
    DebugOutput::write("HtmlDialog::HtmlDialog.\n");
    setOptionName("HTML_DIALOG");

    // The export may create its target, so a name that does not exist yet has to be accepted.
    m_fileEditor->setFileMode(QFileDialog::AnyFile);
    m_commandBox->setEditable(true);

    auto* browseButton = new QToolButton(this);
    browseButton->setIcon(IconEngine::get(IconNames::open));
    browseButton->setAutoRaise(true);
    connect(browseButton, &QToolButton::clicked, this, &HtmlDialog::_browseCommand);

    auto* commandRow = new QHBoxLayout;
    commandRow->setSpacing(spacing);
    commandRow->addWidget(m_commandBox, 1);
    commandRow->addWidget(browseButton);

    auto* grid = new GridLayout;
    grid->setSpacing(spacing);
    grid->setMaxCount(2);
    grid->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(1, 1);
    mainLayout()->addLayout(grid);
    grid->addWidget(new QLabel(tr("File:"), this));
    grid->addWidget(m_fileEditor);
    grid->addWidget(new QLabel(tr("Command:"), this));
    grid->addLayout(commandRow);
    m_fileEditor->setFocus();

    okButton()->setText(tr("Export"));
    okButton()->setIcon(IconEngine::get(IconNames::html));
    // Nothing else saves, so a command that was typed or browsed before cancelling is not stored.
    connect(okButton(), &QPushButton::clicked, this, &HtmlDialog::_saveCommands);

    OptionStore::get().keep(commandOption);
    for (const Option& option : OptionStore::get().specialOptions(commandOption))
        addCommand(option.text());
}

QString HtmlDialog::file() const
{
    return m_fileEditor->editor()->text();
}

QString HtmlDialog::command() const
{
    // The box is editable, so this may be typed text that matches no entry of the list.
    return m_commandBox->currentText();
}

void HtmlDialog::addCommand(const QString& command)
{
    m_commandBox->addItem(command);
}

void HtmlDialog::setOptionWidgets(const QList<QWidget*>& widgets)
{
    DebugOutput::write("HtmlDialog::setOptionWidgets\n");
    if (widgets.isEmpty())
        return;

    // addTab() makes the tab widget the parent of each page. The window title is read once here,
    // so it has to be set before the call.
    auto* tabs = new QTabWidget(this);
    for (QWidget* widget : widgets)
        tabs->addTab(widget, widget->windowTitle());
    mainLayout()->addWidget(tabs);
}

void HtmlDialog::_browseCommand()
{
    DebugOutput::write("HtmlDialog::_browseCommand.\n");
    const QString program = FileDialog(this).getFile();
    if (program.isEmpty())
        return;

    // Adding an entry does not select it when the box already has others; setEditText() is what
    // makes command() return the new program.
    addCommand(program);
    m_commandBox->setEditText(program);
}

void HtmlDialog::_saveCommands()
{
    DebugOutput::write("HtmlDialog::_saveCommands.\n");
    OptionStore::get().add(commandOption, Option(command(), Option::CURRENT | Option::STORED));
}

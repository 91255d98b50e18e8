/*
 * Lets a file name be typed or picked. The child m_editor holds the text and takes the focus for
 * the widget. A click on the button runs _browse(), which starts the dialog at the current name
 * and hands the choice to setFile(), while an empty result leaves the text as it was.
 */
#include "text/BrowsedLineEditor.h"

#include "foundation/Command.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "widgets/FileDialog.h"

#include <QHBoxLayout>
#include <QToolButton>

BrowsedLineEditor::BrowsedLineEditor(QWidget* parent)
    : QWidget(parent), Counter("BrowsedLineEditor"), m_editor(new AnimatedLineEditor(this))
{
    DebugOutput::write("BrowsedLineEditor::BrowsedLineEditor.\n");
    setFocusProxy(m_editor);

    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(IconEngine::get(IconNames::open));
    button->setToolTip(tr("Browse file system"));
    connect(button, &QToolButton::clicked, this, &BrowsedLineEditor::_browse);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(m_editor, 1);
    row->addWidget(button);
}

void BrowsedLineEditor::setFile(const QString& file)
{
    m_editor->setText(file);
}

void BrowsedLineEditor::_browse()
{
    DebugOutput::write("BrowsedLineEditor::_browse.\n");
    const QString current = m_holdsCommandLine ? Command::parse(m_editor->text()).value(0) : m_editor->text();
    FileDialog dialog(this);
    const QString file =
        dialog.setAcceptMode(m_acceptMode).setFileMode(m_fileMode).selectFile(current).getFile();
    if (file.isEmpty())
        return;

    // Quotes are added only if parsing the bare name does not give back that one word: "/opt/my
    // tool/run" would split at its blank, "/usr/bin/vi" stays bare.
    const bool needsQuotes = m_holdsCommandLine && Command::parse(file) != QStringList{file};
    setFile(needsQuotes ? '"' + file + '"' : file);
}

#include "text/BrowsedLineEditor.h"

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
    FileDialog dialog(this);
    dialog.setAcceptMode(m_acceptMode).setFileMode(m_fileMode).selectFile(m_editor->text());
    if (const QString file = dialog.getFile(); !file.isEmpty())
        setFile(file);
}

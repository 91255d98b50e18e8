#include "widgets/ToolButtonStyleMenu.h"

#include "foundation/DebugOutput.h"

ToolButtonStyleMenu::ToolButtonStyleMenu(QWidget* parent)
    : ChoiceMenu(tr("Text position"), parent), Counter("ToolButtonStyleMenu")
{
    DebugOutput::write("ToolButtonStyleMenu::ToolButtonStyleMenu.\n");
    const auto addStyle = [this](const QString& text, int style) { addChoice(text, style); };
    addStyle(tr("System Default"), systemDefault);
    addStyle(tr("No Text"), Qt::ToolButtonIconOnly);
    addStyle(tr("Text Only"), Qt::ToolButtonTextOnly);
    addStyle(tr("Text Alongside icons"), Qt::ToolButtonTextBesideIcon);
    addStyle(tr("Text Under icons"), Qt::ToolButtonTextUnderIcon);

    connect(this, &ChoiceMenu::chosen, this, [this](const QVariant& style) {
        DebugOutput::write("ToolButtonStyleMenu::_selected.\n");
        emit styleSelected(style.toInt());
    });
}

void ToolButtonStyleMenu::select(int style)
{
    DebugOutput::trace(1, "ToolButtonStyleMenu::select - style: ", style);
    checkChoice(style);
}

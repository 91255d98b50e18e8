#include "widgets/TextEncodingMenu.h"

#include "foundation/DebugOutput.h"
#include "widgets/TextEncodingString.h"

TextEncodingMenu::TextEncodingMenu(QWidget* parent)
    : ChoiceMenu(tr("Text Encoding"), parent), Counter("TextEncodingMenu")
{
    DebugOutput::write("TextEncodingMenu::TextEncodingMenu.\n");
    for (const TextEncodingString& name : TextEncodingString::available())
        addChoice(name, name.toLatin1());

    connect(this, &ChoiceMenu::chosen, this, [this](const QVariant& name) {
        DebugOutput::write("TextEncodingMenu::_selected.\n");
        emit encodingChanged(name.toByteArray());
    });
}

void TextEncodingMenu::select(const QByteArray& encoding)
{
    DebugOutput::trace(1, "TextEncodingMenu::select - encoding: ", encoding);
    checkChoice(TextEncodingString::canonical(encoding).toLatin1());
}

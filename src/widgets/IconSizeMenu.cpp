/*
 * Fills a choice menu from the map of icon sizes and turns its general signal into a typed one.
 * Sizes pass through the menu as integers in both directions.
 */
#include "widgets/IconSizeMenu.h"

#include "foundation/DebugOutput.h"

IconSizeMenu::IconSizeMenu(QWidget* parent, bool largeSizes)
    : ChoiceMenu(tr("Icon size"), parent), Counter("IconSizeMenu")
{
    DebugOutput::write("IconSizeMenu::IconSizeMenu.\n");
    for (const auto& [size, name] : IconSize::map().asKeyValueRange()) {
        // The large menu leaves out only the default, the small one whatever exceeds Huge.
        if (largeSizes ? size != IconSize::Default : size <= IconSize::Huge)
            addChoice(name, static_cast<int>(size));
    }

    connect(this, &ChoiceMenu::chosen, this, [this](const QVariant& size) {
        DebugOutput::write("IconSizeMenu::_selected.\n");
        emit iconSizeSelected(static_cast<IconSize::Size>(size.toInt()));
    });
}

void IconSizeMenu::select(IconSize::Size size)
{
    DebugOutput::write("IconSizeMenu::select.\n");
    checkChoice(static_cast<int>(size));
}

/*
 * Builds a check box that switches a form with two editors, for the name and the path of a theme.
 * All three join this dialog's own list and are then filled from the option table.
 */
#include "options/IconThemeDialog.h"

#include "foundation/OptionStore.h"
#include "options/OptionForm.h"
#include "options/widgets/OptionBrowsedLineEditor.h"
#include "options/widgets/OptionLineEditor.h"

IconThemeDialog::IconThemeDialog(QWidget* parent) : CustomDialog(parent, OkButton), OptionWidgetList(this)
{
    auto* useTheme = new OptionCheckBox(tr("Use custom icon theme"), this, "USE_ICON_THEME");
    addOptionWidget(useTheme);
    mainLayout()->addWidget(useTheme);

    OptionForm theme(*this, new QWidget(this));
    // The box has a layout by now because the form has just given it one.
    theme.box()->layout()->setContentsMargins({});
    mainLayout()->addWidget(theme.box());
    OptionForm::enableWith(useTheme, theme.box());

    theme.addPair(tr("Theme name:"), theme.editor<OptionLineEditor>("ICON_THEME"));
    auto* path = theme.editor<OptionBrowsedLineEditor>("ICON_THEME_PATH");
    path->setFileMode(QFileDialog::Directory);
    path->setAcceptMode(QFileDialog::AcceptOpen);
    theme.addPair(tr("Path:"), path);

    // Comes last, when the list is complete and the check box already switches the form.
    read(OptionStore::get());
}

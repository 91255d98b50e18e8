/*
 * Fills the pages of a configuration dialog. A public method given a page appends to it; given
 * null, it first adds a page of its own to the dialog. The widgets are made through OptionForm,
 * which enters them in the dialog's list, so no values are moved here for them. Two further
 * settings have dialogs of their own, which are created at the first click and then kept, with
 * their contents entered in the same list.
 */
#include "options/StandardPages.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "options/BaseConfigurationDialog.h"
#include "options/IconThemeDialog.h"
#include "options/OptionForm.h"
#include "options/lists/OptionListBox.h"
#include "options/widgets/OptionColorDisplay.h"
#include "options/widgets/OptionFontEditor.h"

#include <QLabel>

using Page = BaseConfigurationDialog;

// The flags are bits that can be combined. Base | List is 0x1 | 0x4 = 0x5: it puts the groups
// General, Fonts and Lists on the page and returns the Lists box. If no flag matches, the result
// is null, although a page may have been added.
QWidget* StandardPages::baseConfiguration(QWidget* page, int flags)
{
    DebugOutput::write("BaseConfigurationDialog::baseConfiguration.\n");
    if (!page)
        page =
            _addPage(IconNames::preferencesApplications, tr("General"), tr("General application settings"));

    QWidget* last = nullptr;
    if (flags & Page::Base) {
        OptionForm form(m_dialog, page);
        _fillGeneral(form.addGroup(tr("General")));
        last = _fillFonts(form.addGroup(tr("Fonts")));
    }
    if (flags & Page::List)
        last = listConfiguration(page);
    if (flags & Page::TextEdition)
        last = textEditConfiguration(page, Page::AllTextEdition);
    // Null gives the animations a page of their own, whereas the lists and the text settings share
    // this one.
    if (flags & Page::Animations)
        last = animationConfiguration(nullptr);
    return last;
}

// On a given page the settings form a titled group, and that group is returned. Without one they
// fill a new page directly, and the page itself is returned.
QWidget* StandardPages::listConfiguration(QWidget* page)
{
    DebugOutput::write("BaseConfigurationDialog::listConfiguration.\n");
    OptionForm form = _section(page, IconNames::preferencesLists, tr("Lists"),
                               tr("Configure the appearance of item lists"));

    auto* alternate = form.checkBox(tr("Use alternate color for items in list"), "USE_ALTERNATE_COLOR");
    const QPalette& colors = m_dialog.palette();
    // Where the palette has the same colour for both kinds of rows, alternating them would show no
    // difference, so the choice is disabled.
    alternate->setEnabled(colors.color(QPalette::AlternateBase) != colors.color(QPalette::Base));
    form.add(alternate);
    form.add(form.checkBox(tr("Use different backround for selected column"), "USE_SELECTED_COLUMN_COLOR"));

    form.addPair(tr("List items icon size:"),
                 form.spinBox("LIST_ICON_SIZE", {8, 96, tr("px")},
                              tr("Default size of the icons displayed in lists")));
    form.addPair(tr("List items margin:"), form.spinBox("LIST_ITEM_MARGIN", {0, 10, tr("px")},
                                                        tr("Default margin around items in lists")));
    return form.box();
}

// The parts are bits too. TabEmulation | Margins is 0x20 | 0x80 = 0xA0: it makes two groups and
// returns the Margin box. Unlike the list settings, these are put in groups on a new page as well.
// With no matching part the result is null.
QWidget* StandardPages::textEditConfiguration(QWidget* page, int parts)
{
    DebugOutput::write("BaseConfigurationDialog::textEditConfiguration.\n");
    if (!page)
        page = _addPage(IconNames::preferencesEditing, tr("Text Edition"),
                        tr("Settings for text display and edition"));

    OptionForm form(m_dialog, page);
    QWidget* last = nullptr;
    if (parts & Page::TabEmulation)
        last = _fillTabEmulation(form.addGroup(tr("Tab Emulation")));
    if (parts & Page::ParagraphHighlight)
        last = _fillHighlight(form.addGroup(tr("Paragraph Highlighting")));
    if (parts & Page::Margins)
        last = _fillMargin(form.addGroup(tr("Margin")));
    if (parts & Page::TextEditionOptions)
        last = _fillTextOptions(form.addGroup(tr("Options")));

    DebugOutput::write("BaseConfigurationDialog::textEditConfiguration - done.\n");
    return last;
}

QWidget* StandardPages::animationConfiguration(QWidget* page)
{
    DebugOutput::write("BaseConfigurationDialog::animationConfiguration.\n");
    OptionForm form =
        _section(page, IconNames::preferencesAnimations, tr("Animations"), tr("Animations configuration"));

    // This first pair serves as the heading of the two columns. addPair() aligns its label to the
    // right, so the returned label is centred afterwards.
    form.addPair(tr("Type"), new QLabel(tr("Duration"), form.box()))->setAlignment(Qt::AlignCenter);

    // The two option names come from one stem: "SMOOTH_SCROLLING" gives "SMOOTH_SCROLLING_ENABLED"
    // and "SMOOTH_SCROLLING_DURATION". Changing a stem therefore changes both options.
    const auto addAnimation = [&](const QString& stem, const QString& text, const QString& toolTip,
                                  const QString& durationToolTip) {
        auto* enabled = form.checkBox(text, stem + "_ENABLED", toolTip);
        auto* duration = form.spinBox(stem + "_DURATION", {10, 5000, tr("ms")}, durationToolTip);
        OptionForm::enableWith(enabled, duration);
        // The check box takes the place of the label, so this is the overload for two widgets,
        // which adds no caption.
        form.addPair(enabled, duration);
    };
    addAnimation("SMOOTH_TRANSITION", tr("Smooth transitions"),
                 tr("Enables fading transition when changing display contents."),
                 tr("Smooth transitions duration"));
    addAnimation("SMOOTH_SCROLLING", tr("Smooth scrolling"),
                 tr("Enables smooth scrolling when using page-up/page-down buttons, or mouse wheel."),
                 tr("Smooth scrolling duration"));

    form.addPair(tr("Frames:"), form.spinBox("ANIMATION_FRAMES", {0, 1000},
                                             tr("Maximum number of frames shown for one animation.\n"
                                                "A large number is recomanded, since frames are \n"
                                                "dropped whenever the system is too slow anyway.")));
    return form.box();
}

// Returns a pointer so that callers can treat a new page like one they were given.
QWidget* StandardPages::_addPage(const QString& iconName, const QString& title, const QString& description)
{
    return &m_dialog.addPage(IconEngine::get(iconName), title, description);
}

// The title names either the group on the given page or the new page. The icon and the description
// are used just for a new page.
OptionForm StandardPages::_section(QWidget* page, const QString& iconName, const QString& title,
                                   const QString& description)
{
    return page ? OptionForm(m_dialog, page).addGroup(title)
                : OptionForm(m_dialog, _addPage(iconName, title, description));
}

void StandardPages::_fillGeneral(OptionForm form)
{
    const auto addButton = [&](const QString& label, const QString& text, void (StandardPages::*slot)()) {
        auto* button = new QPushButton(IconEngine::get(IconNames::edit), text, form.box());
        // Keeps the Enter key from opening an editor when it is meant for the dialog.
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The slot is a member of this class, so the click arrives here and not at the dialog that
        // shows the button.
        connect(button, &QPushButton::clicked, this, slot);
        form.addPair(label, button);
    };
    addButton(tr("Pixmaps:"), tr("Edit Pixmap Path"), &StandardPages::_editPixmapPathList);
    addButton(tr("Icons:"), tr("Edit Icon Theme"), &StandardPages::_editIconTheme);

    auto* verbosity = form.spinBox("DEBUG_LEVEL", {0, 5}, tr("Debug verbosity level"));
    // Shown in place of the minimum: 0 reads as silent, 1 to 5 as numbers.
    verbosity->setSpecialValueText(tr(" Silent"));
    form.addPair(tr("Verbosity:"), verbosity);
}

// Checking the system font disables the two font editors along with their labels. That is the
// reverse of OptionForm::enableWith(), so the signal is connected to setDisabled() directly.
QWidget* StandardPages::_fillFonts(OptionForm form)
{
    auto* useSystemFont = form.checkBox(tr("Use system font"), "USE_SYSTEM_FONT");
    form.add(useSystemFont);

    const auto addFont = [&](const QString& label, const QString& option, const QString& toolTip) {
        QWidget* editor = form.editor<OptionFontEditor>(option, toolTip);
        connect(useSystemFont, &QCheckBox::toggled, editor, &QWidget::setDisabled);
        // addPair() places the row and returns its label, which is connected in the same step.
        connect(useSystemFont, &QCheckBox::toggled, form.addPair(label, editor), &QWidget::setDisabled);
    };
    addFont(tr("Default font:"), "FONT_NAME", tr("Default font name for all widgets"));
    addFont(tr("Fixed font:"), "FIXED_FONT_NAME", tr("Default font name (fixed) for text widgets"));
    return form.box();
}

QWidget* StandardPages::_fillTabEmulation(OptionForm form)
{
    // The three widgets share one row of their own, outside the grid of pairs.
    form.addRow({form.checkBox(tr("Emulate tabs"), "TAB_EMULATION",
                               tr("Turn on/off tab emulation using space characters")),
                 new QLabel(tr("Tab size:"), form.box()),
                 form.spinBox("TAB_SIZE", {2, 20}, tr("Tab size (in unit of space characters)."))});
    return form.box();
}

QWidget* StandardPages::_fillHighlight(OptionForm form)
{
    form.add(form.checkBox(tr("Highlight current paragraph"), "HIGHLIGHT_PARAGRAPH",
                           tr("Turn on/off current paragraph highlighting")));
    return form.box();
}

QWidget* StandardPages::_fillMargin(OptionForm form)
{
    form.addPair(tr("Foreground:"),
                 form.editor<OptionColorDisplay>("MARGIN_FOREGROUND", tr("Margins foreground color")));
    form.addPair(tr("Background:"),
                 form.editor<OptionColorDisplay>("MARGIN_BACKGROUND", tr("Margins background color")));
    return form.box();
}

QWidget* StandardPages::_fillTextOptions(OptionForm form)
{
    form.add(form.checkBox(tr("Wrap text "), "WRAP_TEXT", tr("Turn on/off line wrapping at editor border")));
    form.add(form.checkBox(tr("Show line numbers"), "SHOW_LINE_NUMBERS",
                           tr("Turn on/off display of line numbers")));

    auto* autoHide = form.checkBox(tr("Auto hide mouse cursor after "), "AUTOHIDE_CURSOR");
    auto* delay = form.spinBox("AUTOHIDE_CURSOR_DELAY", {0, 10, tr("s")});
    // The delay can be edited just while hiding is switched on.
    OptionForm::enableWith(autoHide, delay);
    form.addRow({autoHide, delay});
    return form.box();
}

// The dialog is created at the first click and reused, so edits are still there when it is opened
// again. The result of exec() is not used: however the dialog is closed, the edits stay in the
// list box, and this method does not put them into the option table.
void StandardPages::_editPixmapPathList()
{
    DebugOutput::write("BaseConfigurationDialog::_editPixmapPathList.\n");
    if (!m_pixmapPathDialog) {
        m_pixmapPathDialog = new CustomDialog(&m_dialog, CustomDialog::OkButton);

        auto* directories = new OptionListBox(m_pixmapPathDialog, "PIXMAP_PATH");
        directories->setBrowsable(true);
        directories->setFileMode(QFileDialog::Directory);
        // The list box is created on demand, possibly long after the dialog read its other
        // widgets, so it has to fetch its value itself.
        directories->read(OptionStore::get());
        // From here on the configuration dialog handles the list box like the widgets on its
        // pages, although it sits in another window.
        m_dialog.addOptionWidget(directories);
        m_pixmapPathDialog->mainLayout()->addWidget(directories);
    }
    m_pixmapPathDialog->exec();
}

// Works like the pixmap path editor, but needs no read here because the constructor of
// IconThemeDialog does that.
void StandardPages::_editIconTheme()
{
    DebugOutput::write("BaseConfigurationDialog::_editIconTheme.\n");
    if (!m_iconThemeDialog) {
        m_iconThemeDialog = new IconThemeDialog(&m_dialog);
        // The theme dialog is entered as a single widget that stands for the three inside it.
        m_dialog.addOptionWidget(m_iconThemeDialog);
    }
    m_iconThemeDialog->exec();
}

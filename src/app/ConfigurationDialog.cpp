/*
 * Builds the settings dialog page by page and asks before the caches are cleared. Each page gets
 * an OptionForm, whose editors are tied to stored options by name, so the names used here must
 * match those read elsewhere, such as in the main window. The recent files page differs: it edits
 * the list that the caller passes in, and is connected to the dialog's buttons by hand. The
 * constructor adds the pages first and reads the values last.
 */
#include "app/ConfigurationDialog.h"

#include "foundation/DebugOutput.h"
#include "framework/QuestionDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "options/BaseFileInfoConfigurationWidget.h"
#include "options/OptionForm.h"
#include "options/RecentFilesConfiguration.h"
#include "options/widgets/OptionBrowsedLineEditor.h"

#include <QLabel>

ConfigurationDialog::ConfigurationDialog(QWidget* parent, FileList& recentFiles)
    : BaseConfigurationDialog(parent)
{
    DebugOutput::write("ConfigurationDialog::ConfigurationDialog.\n");
    setWindowTitle(tr("Configuration - Quorlend"));

    baseConfiguration(nullptr, Base | List | Animations);
    _addAppearancePage();
    _addToolTipsPage();
    _addRecentFilesPage(recentFiles);
    _addCachePage();
    _addApplicationsPage();
    // Stays behind the last page, so that the editors of all pages exist when the values are read.
    read();
}

OptionForm ConfigurationDialog::_addForm(const QString& iconName, const QString& title,
                                         const QString& description, bool expand)
{
    return {*this, &addPage(IconEngine::get(iconName), title, description, expand)};
}

void ConfigurationDialog::_addAppearancePage()
{
    OptionForm form =
        _addForm(IconNames::preferencesAppearance, tr("Appearance"), tr("Main window appearance"));
    form.addPair(tr("Icon size in icon view:"), form.spinBox("ICON_VIEW_PIXMAP_SIZE", {8, 128, tr("px")}));

    auto* fullPath = form.checkBox(tr("Show full path inside location bar"), "USE_TRUNCATION");
    // The label says the opposite of the option: a checked box stands for USE_TRUNCATION being
    // off.
    fullPath->setNegative(true);
    form.add(fullPath);
    form.add(form.checkBox(tr("Show parent directory icon in file list"), "SHOW_NAVIGATOR"));
    form.add(form.checkBox(tr("Show hidden files"), "SHOW_HIDDEN_FILES"));
}

void ConfigurationDialog::_addToolTipsPage()
{
    OptionForm form = _addForm(IconNames::preferencesAppearance, tr("Tooltips"), tr("Tooltips appearance"));
    auto* show = form.checkBox(tr("Show tooltips"), "SHOW_TOOLTIPS");
    form.add(show);

    auto* contents = new BaseFileInfoConfigurationWidget(form.box());
    // Indents the contents by the width of a check box, to show that they depend on the one above.
    contents->setContentsMargins(checkBoxIndent(), 0, 0, 0);
    // The choice of contents can be changed only while tooltips are switched on.
    OptionForm::enableWith(show, contents);
    addOptionWidget(contents);
    form.add(contents);
}

void ConfigurationDialog::_addRecentFilesPage(FileList& recentFiles)
{
    OptionForm form = _addForm(IconNames::preferencesRecentFiles, tr("Recent files"),
                               tr("Recent files list settings"), true);
    auto* editor = new RecentFilesConfiguration(form.box(), recentFiles);
    addOptionWidget(editor);
    form.add(editor);
    editor->read();

    // OK and Apply both write the list, and Reset loads it again. write() is overloaded, so
    // qOverload<>() picks the form without arguments, which fits these signals.
    connect(this, &ConfigurationDialog::ok, editor, qOverload<>(&RecentFilesConfiguration::write));
    connect(this, &ConfigurationDialog::apply, editor, qOverload<>(&RecentFilesConfiguration::write));
    connect(this, &ConfigurationDialog::reset, editor, &RecentFilesConfiguration::reload);
}

void ConfigurationDialog::_addCachePage()
{
    OptionForm form = _addForm(IconNames::preferencesCache, tr("Cache"),
                               tr("Configure the cache used to store CVS information"));
    // Both caches share this range. The main window turns the size into a number of entries when
    // it saves: 1 MiB comes to 1048576 / 153 = 6853 revisions, or 1048576 / 182 = 5761 file
    // records. With the check box off, the size is ignored and the limit is -1.
    const OptionForm::Range size{0, 1000, tr("MiB")};

    form.addPair(
        form.checkBox(tr("Limit revision cache size to"), "LIMIT_REVISION_CACHE",
                      tr("Enable/disable the limitation of the file revision cache to a maximum size")),
        form.spinBox("REVISION_CACHE_SIZE", size, tr("Maximum size of the revision cache")));
    form.addPair(
        form.checkBox(tr("Limit file information cache size to"), "LIMIT_FILEINFO_CACHE",
                      tr("Enable/disable the limitation of the file information cache to a maximum size")),
        form.spinBox("FILEINFO_CACHE_SIZE", size, tr("Maximum size of the file information cache")));

    auto* link = new QLabel(
        tr("<a href='clear'><u>Clear recent file information and revisions cache...</u></a>"), form.box());
    // Keyboard access lets the link be reached with Tab and followed with Enter, which a label
    // does not offer by default.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's target is only a placeholder: QLabel reports the click by this signal and opens
    // nothing itself.
    connect(link, &QLabel::linkActivated, this, &ConfigurationDialog::_clearCache);
    form.add(link);
}

void ConfigurationDialog::_addApplicationsPage()
{
    OptionForm form =
        _addForm(IconNames::preferencesFileTypes, tr("Applications"), tr("Third-party applications"));

    OptionForm programs = form.addGroup({});
    // Holds programs by reference, so it must not outlive this function.
    const auto addProgram = [&programs](const QString& label, const QString& option) {
        auto* editor = programs.editor<OptionBrowsedLineEditor>(option);
        editor->setHoldsCommandLine(true);
        programs.addPair(label, editor);
    };
    addProgram(tr("Cvs:"), "CVS");
    addProgram(tr("Text editor:"), "EDITOR");
    addProgram(tr("Diff text editor:"), "DIFF_EDITOR");

    OptionForm environment = form.addGroup(tr("Environment"));
    auto* root = environment.editor<OptionBrowsedLineEditor>("DEFAULT_CVSROOT");
    // Makes the browse button pick a directory rather than a file.
    root->setFileMode(QFileDialog::Directory);
    environment.addPair(tr("CVS root:"), root);
}

// Empties nothing itself: Application::_configuration() connects the signal to
// MainWindow::clearCache(), which clears the stored cache and those of both frames. Any answer but
// acceptance leaves them as they are.
void ConfigurationDialog::_clearCache()
{
    QuestionDialog question(this, tr("Permanently clear revisions and file informations caches ?"));
    if (question.centerOnParent().exec() == QDialog::Accepted)
        emit clearCache();
}

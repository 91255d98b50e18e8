#include "options/BaseConfigurationDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "framework/InformationDialog.h"
#include "framework/QuestionDialog.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "options/lists/OptionModel.h"
#include "views/TreeView.h"

#include <QPushButton>
#include <QShortcut>

namespace {

/// Reports on the debug channel the first value of @p first that @p second lacks.
void findModification(const Options& first, const Options& second)
{
    const auto report = [](const auto&... parts) {
        DebugOutput::trace(0, "BaseConfigurationDialog::_findModification - ", parts...);
    };

    for (const auto [name, values] : first.specialOptions().asKeyValueRange()) {
        if (!second.isSpecialOption(name))
            return report("special option ", name, " not found in second list");

        const Option::List others = second.specialOptions(name);
        for (const Option& value : values) {
            if (!others.contains(value)) {
                report("special option ", name, " does not match");
                report("could not find: ", value);
                report(" first values: ", values);
                return report("second values: ", others);
            }
        }
    }

    for (const auto [name, value] : first.options().asKeyValueRange()) {
        if (!second.contains(name))
            return report("option ", name, " not found.");
        if (value != second.option(name)) {
            report("option ", name, " does not match.");
            return report("first: ", value, " second: ", second.option(name));
        }
    }
}

QList<OptionPair> optionsWithoutDefault()
{
    QList<OptionPair> pairs;
    for (const auto [name, value] : OptionStore::get().options().asKeyValueRange()) {
        if (value.defaultValue().isEmpty())
            pairs.append({name, value});
    }
    return pairs;
}

} // namespace

BaseConfigurationDialog::BaseConfigurationDialog(QWidget* parent, int pages)
    : TabbedDialog(parent), OptionWidgetList(this), m_backup(OptionStore::get())
{
    DebugOutput::write("BaseConfigurationDialog::BaseConfigurationDialog.\n");

    setWindowTitle(tr("Configuration"));
    setOptionName("PREFERENCE_DIALOG");
    _addButtons();
    connect(this, &BaseConfigurationDialog::modified, this, &BaseConfigurationDialog::_checkModified);
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QDialog::reject);

    if (pages != 0) {
        baseConfiguration(nullptr, pages);
        read();
    }
}

void BaseConfigurationDialog::read()
{
    read(OptionStore::get());
    _checkModified();
}

QPushButton* BaseConfigurationDialog::_addButton(const QString& iconName, const QString& text,
                                                 const QString& toolTip, std::initializer_list<Step> steps)
{
    auto* button = new QPushButton(IconEngine::get(iconName), text, this);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    for (const Step step : steps)
        connect(button, &QPushButton::clicked, this, step);
    buttonLayout()->addWidget(button);
    return button;
}

void BaseConfigurationDialog::_addButtons()
{
    using Self = BaseConfigurationDialog;
    const QString note =
        tr("Note: the application may have to be restarted so that\nall changes are taken into account");

    _addButton(IconNames::revert, tr("Defaults"), tr("Restore default value for all options"),
               {&Self::_restoreDefaults, &Self::restoreDefaults});
    m_resetButton =
        _addButton(IconNames::revert, tr("Reset"), tr("Reset configuration"), {&Self::_reset, &Self::reset});
    buttonLayout()->addStretch(1);

    _addButton(IconNames::dialogOk, tr("Ok"), tr("Apply changes to options and close window.\n") + note,
               {&Self::_save, &Self::ok, &Self::accept});
    m_applyButton = _addButton(IconNames::dialogApply, tr("Apply"), tr("Apply changes to options.\n") + note,
                               {&Self::_apply, &Self::apply});
    m_applyButton->setAutoDefault(true);
    _addButton(IconNames::dialogCancel, tr("Cancel"), tr("Discard changes to options and close window"),
               {&Self::_cancel, &Self::cancel, &Self::reject})
        ->setShortcut(Qt::Key_Escape);
}

void BaseConfigurationDialog::debugModification(const OptionWidget& member) const
{
    DebugOutput::trace(0, "BaseConfigurationDialog::debugModification - sender: ",
                       member.buddy()->metaObject()->className());
}

bool BaseConfigurationDialog::_checkModified()
{
    const Options& applied = OptionStore::get();
    Options edited = applied;
    write(edited);

    const bool differs = edited != applied || hasOtherEdits();
    m_applyButton->setEnabled(differs);
    m_resetButton->setEnabled(differs);

    DebugOutput::trace(1, "BaseConfigurationDialog::_checkModified - modified: ", int{differs});
    if (differs && DebugOutput::level() > 0) {
        findModification(edited, applied);
        findModification(applied, edited);
    }
    return differs;
}

void BaseConfigurationDialog::_apply()
{
    DebugOutput::write("BaseConfigurationDialog::_apply.\n");
    if (!_checkModified())
        return;

    write(OptionStore::get());
    m_tableChanged = true;
    emit configurationChanged();
    m_applyButton->setEnabled(false);
    m_resetButton->setEnabled(false);
}

void BaseConfigurationDialog::_save()
{
    DebugOutput::write("BaseConfigurationDialog::_save.\n");
    _apply();

    // The window waits for no copy of the rest of the file.
    if (!OptionStore::writeInBackground()) {
        const QString text =
            tr("The options could not be saved in '%1'.\nThey hold until the application ends.");
        InformationDialog(this, text.arg(OptionStore::file())).centerOnParent().exec();
    }
}

void BaseConfigurationDialog::_cancel()
{
    DebugOutput::write("BaseConfigurationDialog::_cancel.\n");
    // Windows and lists store their own state meanwhile, which alone is nothing to take back.
    if (!m_tableChanged || OptionStore::get() == m_backup)
        return;

    OptionStore::get() = m_backup;
    _showReplacedTable();
    OptionStore::writeInBackground();
}

void BaseConfigurationDialog::_reset()
{
    DebugOutput::write("BaseConfigurationDialog::_reset.\n");
    read();
}

void BaseConfigurationDialog::_restoreDefaults()
{
    DebugOutput::write("BaseConfigurationDialog::_restoreDefaults.\n");
    if (!_confirmDefaults())
        return;

    OptionStore::get().restoreDefaults();
    m_tableChanged = true;
    _showReplacedTable();
}

void BaseConfigurationDialog::_showReplacedTable()
{
    // In this order: a font that names no size is shown in the size of the application's.
    emit configurationChanged();
    read();
}

bool BaseConfigurationDialog::_confirmDefaults()
{
    OptionModel model;
    model.set(optionsWithoutDefault());

    QuestionDialog question(this, tr("Restore all options to their default values ?"));
    question.setOptionName("RESTORE_DEFAULT_DIALOG");
    if (model.rowCount() > 0) {
        question.setText(tr("Following options have no default values. Restore default anyway ? "));

        auto* list = new TreeView(&question);
        list->setModel(&model);
        list->setMask(1U << OptionModel::NAME | 1U << OptionModel::VALUE);
        list->resizeColumns();
        question.mainLayout()->addWidget(list, 1);
        question.resize(450, 300);
    }
    return question.centerOnWidget(this).exec() == QDialog::Accepted;
}

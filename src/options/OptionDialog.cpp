/*
 * Edits the running program's option table through a tree model. The constructor keeps a copy of
 * the table and fills the model from it. After that, the model's signals carry edits into the
 * table, and configurationChanged() tells the application about them. Reloading goes the other
 * way: it fills the model from the copy again and puts the copy back into the table.
 */
#include "options/OptionDialog.h"

#include "foundation/DebugOutput.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "icons/IconSize.h"
#include "views/TextEditionDelegate.h"
#include "views/TreeView.h"

#include <QLabel>

namespace {

constexpr int markerColumnWidth = 20;

} // namespace

OptionDialog::OptionDialog(QWidget* parent) : CustomDialog(parent, OkButton), m_list(new TreeView(this))
{
    DebugOutput::write("OptionDialog::OptionDialog.\n");

    setWindowTitle(tr("Runtime Options"));
    resize(720, 520);
    setOptionName("OPTION_DIALOG");
    // Closing deletes the dialog, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    _removeMargins();
    _addWarning();

    m_model.setReadOnly(false);
    m_list->setModel(&m_model);
    m_list->setRootIsDecorated(true);
    m_list->setItemDelegate(new TextEditionDelegate(this));
    m_list->setIconSize(IconSize(IconSize::Small));
    m_list->setOptionName("OPTION_LIST");
    mainLayout()->addWidget(m_list, 1);

    // The copy must be taken before the first _reload(), which fills the list from it. Table and
    // copy are still equal then, so that call announces nothing.
    m_backup = OptionStore::get();
    _reload();

    // Connected after the first fill, so nothing that the model emits during it reaches the table.
    connect(&m_model, &OptionModel::optionModified, this, &OptionDialog::_optionModified);
    connect(&m_model, &OptionModel::specialOptionModified, this, &OptionDialog::_specialOptionModified);
    // Without an application object the dialog still edits the table, but its signal is not passed
    // on.
    if (const auto* application = Singleton::get().application())
        connect(this, &OptionDialog::configurationChanged, application,
                &BaseCoreApplication::configurationChanged);

    auto* reload = new QPushButton(IconEngine::get(IconNames::reload), tr("&Reload"), this);
    // A push button in a dialog is otherwise an auto-default one, which the Enter key could press.
    reload->setAutoDefault(false);
    connect(reload, &QPushButton::clicked, this, &OptionDialog::_reload);
    buttonLayout()->insertWidget(1, reload);
}

void OptionDialog::_addWarning()
{
    auto* symbol = new QLabel(this);
    symbol->setPixmap(IconEngine::get(IconNames::warning).pixmap(iconSize()));

    auto* text =
        new QLabel(tr("This dialog allows one to modify options manually by editting them in the list. "
                      "The modifications are directly applied to the application. The reload button "
                      "allows one to restore the state of the application at the time the dialog was "
                      "oppened."),
                   this);
    text->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(20);
    row->addWidget(symbol);
    row->addWidget(text, 1);
    mainLayout()->addLayout(row);
}

// A special option can have several values. It gives one pair with the name alone, then one for
// each value: two values make three pairs. An ordinary option gives a single pair.
void OptionDialog::_reload()
{
    DebugOutput::write("OptionDialog::_reload.\n");

    QList<OptionPair> pairs;
    for (const auto [name, values] : m_backup.specialOptions().asKeyValueRange()) {
        pairs.append({name});
        for (const Option& value : values)
            pairs.append({name, value});
    }
    for (const auto [name, value] : m_backup.options().asKeyValueRange())
        pairs.append({name, value});

    m_model.clear();
    m_model.add(pairs);
    m_list->resizeColumns();
    // Set after resizeColumns(), so that the fixed width is the one that stays.
    m_list->setColumnWidth(OptionModel::CURRENT, markerColumnWidth);

    // The comparison spares the application an announcement when there is nothing to restore.
    if (OptionStore::get() != m_backup) {
        OptionStore::get() = m_backup;
        emit configurationChanged();
    }
}

// Values are compared and stored in raw form, and an edit that leaves the value as it was is not
// announced.
void OptionDialog::_optionModified(const OptionPair& pair)
{
    DebugOutput::trace(1, "OptionDialog::_optionModified - ", pair.name, " value: ", pair.option);
    if (OptionStore::get().raw(pair.name) == pair.option.raw())
        return;

    OptionStore::get().setRaw(pair.name, pair.option.raw());
    emit configurationChanged();
}

void OptionDialog::_specialOptionModified(const OptionPair& pair)
{
    DebugOutput::trace(1, "OptionDialog::_specialOptionModified - ", pair.name);

    // The values are replaced as a whole: the old ones go, then the model's rows are added in
    // their order. Rows without a value are skipped, so three rows of which the second is unset
    // leave two values.
    OptionStore::get().clearSpecialOptions(pair.name);
    for (const OptionPair& row : m_model.children(OptionPair{pair.name})) {
        if (row.option.isSet())
            OptionStore::get().add(pair.name, row.option);
    }
    emit configurationChanged();
}

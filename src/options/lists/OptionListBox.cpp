/*
 * Shows the values of one option in a list and lets the user add, edit, remove and choose the
 * default. _read() fills the model from the options, the commands change only the model, and
 * write() carries the rows back. Adding and editing run a dialog in _enter(), and they share
 * _put() with edits made in the list itself, so that duplicates are merged in one place. Most
 * changes end in _announce().
 */
#include "options/lists/OptionListBox.h"

#include "foundation/DebugOutput.h"
#include "icons/IconNames.h"
#include "icons/IconSize.h"
#include "options/lists/ActionButtons.h"
#include "options/lists/EditDialog.h"
#include "options/lists/OptionModel.h"
#include "views/TextEditionDelegate.h"
#include "views/TreeView.h"

#include <QHeaderView>

#include <algorithm>

OptionListBox::OptionListBox(QWidget* parent, const QString& optionName)
    : QWidget(parent), OptionWidget(optionName, this), m_list(new TreeView(this))
{
    DebugOutput::write("OptionListBox::OptionListBox.\n");

    m_list->setSortingEnabled(false);
    m_list->header()->hide();
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setRootIsDecorated(false);
    m_list->setItemDelegate(new TextEditionDelegate(this));
    m_list->setIconSize(IconSize(IconSize::Small));
    // Activating a row, by a double click for instance, does the same as the Default button.
    connect(m_list, &TreeView::activated, this, &OptionListBox::_setDefault);

    auto* buttons = new ActionButtons(m_list);
    buttons->add(IconNames::add, tr("Add"), {}, this, &OptionListBox::_add)->setShortcut(QKeySequence::New);
    m_removeAction = buttons->add(IconNames::remove, tr("Remove"), tr("Remove selected value"), this,
                                  &OptionListBox::_remove);
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_editAction =
        buttons->add(IconNames::edit, tr("Edit"), tr("Edit selected value"), this, &OptionListBox::_edit);
    m_defaultAction = buttons->add(IconNames::dialogApply, tr("Default"),
                                   tr("Set selected value as default\n(move it to the top of the list)"),
                                   this, &OptionListBox::_setDefault);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(5);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // Comes last because _setModel() ends in _updateButtons(), which needs the list and all three
    // actions. A derived class may call it again with a model of its own.
    _setModel(new OptionModel(this));
}

void OptionListBox::write(Options& options) const
{
    DebugOutput::write("OptionListBox::write.\n");

    Option::List values;
    for (const OptionPair& pair : m_model->children())
        values.append(pair.option);

    // The rows are sorted, which alone must not pass for a change, nor reorder a search path.
    options.keep(optionName());
    // Compares without regard to order: stored values b, a shown as a, b count as unchanged, and
    // the stored order is left alone.
    if (std::ranges::is_permutation(values, options.specialOptions(optionName())))
        return;

    // The old values go first, since add() is called for every row and not just for the new ones.
    options.clearSpecialOptions(optionName());
    for (const Option& value : std::as_const(values))
        options.add(optionName(), value);
}

void OptionListBox::_setModel(OptionModel* model)
{
    DebugOutput::write("OptionListBox::_setModel.\n");
    // Deletion is deferred, as the view still uses the old model until setModel() below.
    if (m_model)
        m_model->deleteLater();

    m_model = model;
    m_model->setReadOnly(false);
    connect(m_model, &OptionModel::dataChanged, this, &OptionListBox::_editedInPlace);

    m_list->setModel(m_model);
    m_list->setMask(1U << OptionModel::CURRENT | 1U << OptionModel::VALUE);
    // The view gets a new selection model along with each model, so these connections can be made
    // only after setModel() and must be made again each time.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OptionListBox::_updateButtons);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &OptionListBox::_updateButtons);
    // A row can go without the selection model saying so.
    connect(m_model, &OptionModel::layoutChanged, this, &OptionListBox::_updateButtons);
    _updateButtons();
}

std::unique_ptr<EditDialog> OptionListBox::_makeEditDialog()
{
    return std::make_unique<EditDialog>(this, m_browsable, m_fileMode);
}

void OptionListBox::_read(const Options& options)
{
    DebugOutput::write("OptionListBox::read.\n");

    Option::List values = options.specialOptions(optionName());
    // Without a marked value the first counts as the default: of a and b, both unmarked, a gets
    // the mark. An empty list has no first value and stays empty.
    if (!values.isEmpty() && std::ranges::none_of(values, &Option::isCurrent))
        values.first().setCurrent(true);

    QList<OptionPair> pairs;
    for (const Option& value : std::as_const(values))
        pairs.append({optionName(), value});
    m_model->set(pairs);
    m_list->resizeColumns();
    _announce();
}

QList<OptionPair> OptionListBox::_removablePairs() const
{
    QList<OptionPair> pairs = m_model->get(m_list->selectionModel()->selectedRows(OptionModel::VALUE));
    // Values that are not stored cannot be removed; a selection of nothing else gives an empty
    // list, which disables the Remove button.
    pairs.removeIf([](const OptionPair& pair) { return !pair.option.isStored(); });
    return pairs;
}

void OptionListBox::_updateButtons()
{
    DebugOutput::write("OptionListBox::_updateButtons.\n");

    const QModelIndex current = m_list->currentIndex();
    // Validity is tested first, so the model is not asked for a row when there is no current one.
    m_editAction->setEnabled(current.isValid() && m_model->get(current).option.isStored());
    m_defaultAction->setEnabled(current.isValid());
    m_removeAction->setEnabled(!_removablePairs().isEmpty());
}

void OptionListBox::_add()
{
    DebugOutput::write("OptionListBox::_add.\n");

    const auto dialog = _makeEditDialog();
    dialog->checkBox()->setChecked(true);
    // The empty index makes _put() add a row instead of replacing one.
    _enter(*dialog, {optionName()}, {});
}

void OptionListBox::_edit()
{
    DebugOutput::write("OptionListBox::_edit.\n");

    const OptionPair pair = m_model->get(m_list->currentIndex());
    const auto dialog = _makeEditDialog();
    dialog->setValue(pair.option);
    dialog->checkBox()->setChecked(pair.option.isCurrent());
    // The default cannot be unmarked here, as that would leave the list without one; it changes
    // when another value is chosen.
    dialog->checkBox()->setEnabled(!pair.option.isCurrent());
    _enter(*dialog, pair, m_list->currentIndex());
}

void OptionListBox::_enter(EditDialog& dialog, OptionPair pair, const QModelIndex& index)
{
    // An empty answer is treated like a cancelled dialog, so no row without a value arises.
    if (dialog.centerOnParent().exec() != QDialog::Accepted || dialog.value().isEmpty())
        return;

    pair.option.setRaw(dialog.value());
    _put(index, pair);
    // The row is looked up by its value, not by the index passed in: _put() may have added it or
    // merged it with another row.
    m_list->selectionModel()->setCurrentIndex(m_model->index(pair).siblingAtColumn(OptionModel::VALUE),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);

    // _setDefault() acts on the current row, which is why the row was made current above. It also
    // announces the change itself, hence the else. A disabled box belongs to a value that is the
    // default already.
    if (dialog.checkBox()->isEnabled() && dialog.checkBox()->isChecked())
        _setDefault();
    else
        _announce();
}

void OptionListBox::_editedInPlace(const QModelIndex& index)
{
    // The model has changed already when this runs. The persistent index follows the row if the
    // removal below moves it, and becomes invalid if this row itself was emptied and removed, in
    // which case nothing is left to put.
    const QPersistentModelIndex row = index;
    const OptionPair pair = m_model->valueAt(index);
    // The model would take a row without a value for the parent of all others.
    m_model->remove(OptionPair{optionName()});
    if (row.isValid())
        _put(row, pair);
    _announce();
}

void OptionListBox::_put(const QModelIndex& index, OptionPair pair)
{
    // Without an index this is invalid too, so the search skips no row and nothing is removed
    // below.
    const QModelIndex row = index.siblingAtColumn(0);
    QModelIndex same;
    for (int other = 0; other < m_model->rowCount() && !same.isValid(); ++other) {
        if (const QModelIndex candidate = m_model->index(other, 0);
            candidate != row && m_model->valueAt(candidate) == pair)
            same = candidate;
    }
    // With rows a, b and c, changing c to d finds no other row and simply replaces c. Changing c
    // to a finds the first row: c is removed, and a remains, marked if either was.
    if (!same.isValid())
        return m_model->replace(index, pair);

    // The value is listed already: the two rows become one, which is the default if either was.
    pair.option.setCurrent(pair.option.isCurrent() || m_model->valueAt(same).option.isCurrent());
    if (m_model->contains(row))
        m_model->remove(m_model->valueAt(row));
    // The removal may have shifted the rows, so the remaining one is found by value and not
    // through the earlier index.
    m_model->replace(m_model->index(pair), pair);
}

void OptionListBox::_remove()
{
    DebugOutput::write("OptionListBox::_remove.\n");
    m_model->remove(_removablePairs());
    _announce();
}

void OptionListBox::_setDefault()
{
    DebugOutput::write("OptionListBox::_setDefault.\n");

    const OptionPair chosen = m_model->get(m_list->currentIndex());
    QList<OptionPair> pairs = m_model->children();
    // Pairs are equal by name and raw value, whatever their marks, so the old default loses its
    // mark in the same pass that marks the chosen value.
    for (OptionPair& pair : pairs)
        pair.option.setCurrent(pair == chosen);
    m_model->set(pairs);
    m_list->resizeColumns();
    _announce();
}

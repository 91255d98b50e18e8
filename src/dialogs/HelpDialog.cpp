/*
 * setItems() fills the model behind the list and makes the first row current. Each change of the
 * current row then reaches _display() through the selection model, which puts that topic's HTML
 * into the read-only editor. The view gets its selection model from setModel(), so the constructor
 * sets the model before it connects the signal.
 */
#include "dialogs/HelpDialog.h"

#include "dialogs/HelpModel.h"
#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
#include "text/AnimatedTextEditor.h"
#include "views/AnimatedTreeView.h"

#include <QApplication>
#include <QShortcut>

namespace {

constexpr int listWidth = 150;
constexpr int spacing = 2;

} // namespace

namespace Base {

HelpDialog::HelpDialog(QWidget* parent)
    : CustomDialog(parent, OkButton),
      m_model(new HelpModel(this)),
      m_list(new AnimatedTreeView(this)),
      m_htmlEditor(new AnimatedTextEditor(this))
{
    DebugOutput::write("HelpDialog::HelpDialog.\n");
    setAttribute(Qt::WA_DeleteOnClose);
    setOptionName("HELP_DIALOG");
    _removeMargins();

    m_list->setMaximumWidth(listWidth);
    m_list->setModel(m_model);
    m_list->setSortingEnabled(false);
    m_list->setHeaderHidden(true);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &HelpDialog::_display);

    m_htmlEditor->setReadOnly(true);
    m_htmlEditor->setWrapFromOptions(false);
    m_htmlEditor->wrapModeAction()->setChecked(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(m_list);
    row->addWidget(m_htmlEditor);
    mainLayout()->addLayout(row);

    new QShortcut(QKeySequence::Quit, this, this, &QWidget::close);
    Singleton::followConfiguration(this, &HelpDialog::_updateConfiguration);
}

void HelpDialog::setItems(const HelpItem::List& items)
{
    DebugOutput::write("HelpDialog::setItems.\n");
    QItemSelectionModel* selection = m_list->selectionModel();
    // This drops the current index too, which makes row 0 count as a change even if it was current
    // before. currentChanged() is emitted only when the index differs, and without it the old page
    // would stay.
    selection->clear();
    m_model->set(items);
    selection->setCurrentIndex(m_model->index(0, 0),
                               QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
}

void HelpDialog::_display(const QModelIndex& current)
{
    // An invalid index, as after clear(), blanks the page.
    DebugOutput::write("HelpDialog::_Display.\n");
    // A read-only editor ignores clear().
    m_htmlEditor->setHtml(current.isValid() ? m_model->get(current).text() : QString());
}

void HelpDialog::_updateConfiguration()
{
    m_htmlEditor->setFont(QApplication::font());
}

} // namespace Base

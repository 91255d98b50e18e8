/*
 * Keeps a list of encodings and a text field in step, in both directions. Typed text goes to
 * _find(), which moves the list to a name that starts with it; a choice in the list goes to
 * _updateSelection(), which writes the name into the field. m_isSearching breaks the circle
 * between the two.
 */
#include "views/TextEncodingWidget.h"

#include "foundation/DebugOutput.h"
#include "text/AnimatedLineEditor.h"
#include "views/AnimatedTreeView.h"
#include "views/TextEncodingModel.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

TextEncodingWidget::TextEncodingWidget(QWidget* parent)
    : QWidget(parent),
      Counter("TextEncodingWidget"),
      m_list(new AnimatedTreeView(this)),
      m_editor(new AnimatedLineEditor(this)),
      m_model(new TextEncodingModel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_list);
    layout->addWidget(m_editor);

    m_model->set(TextEncodingString::available());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setModel(m_model);
    m_list->toggleShowHeader(false);

    // setModel() gives a view a new selection model, so it can be fetched and connected only after
    // that call.
    const QItemSelectionModel* selection = m_list->selectionModel();
    connect(m_editor, &QLineEdit::textChanged, this, &TextEncodingWidget::_find);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &TextEncodingWidget::_updateSelection);
    connect(selection, &QItemSelectionModel::currentChanged, this, &TextEncodingWidget::_updateSelection);
    connect(m_list, &QAbstractItemView::clicked, this, &TextEncodingWidget::_updateSelection);
}

void TextEncodingWidget::setEncoding(const QByteArray& encoding)
{
    DebugOutput::trace(1, "TextEncodingMenu::setEncoding - encoding: ", encoding);
    if (const QModelIndex index = m_model->index(TextEncodingString::canonical(encoding)); index.isValid()) {
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        // Choosing the row that is already current emits no signal, yet the field may hold half a
        // name.
        _updateSelection();
    }
}

void TextEncodingWidget::_find(const QString& text)
{
    // Without this, the first match would at once replace the letters being typed with its full
    // name.
    const QScopedValueRollback searching(m_isSearching, true);
    m_list->find(TextSelection(text, {}, TextSelection::NO_INCREMENT | TextSelection::STARTS_WITH));
}

void TextEncodingWidget::_updateSelection()
{
    if (!m_isSearching && m_list->currentIndex().isValid())
        m_editor->setText(m_model->valueAt(m_list->currentIndex()));
}

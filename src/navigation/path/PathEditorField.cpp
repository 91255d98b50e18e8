/*
 * Wraps an editable combo box that collects the paths shown and reports the one entered. An entry
 * keeps the bare path as its data and displays it behind m_lead, which setPrefix() renews and
 * _enter() strips. Return and a pick from the list both end in _enter(), whereas the button beside
 * the box emits finished() without entering anything.
 */
#include "navigation/path/PathEditorField.h"

#include "icons/IconEngine.h"
#include "icons/IconNames.h"
#include "icons/IconSize.h"
#include "text/CustomComboBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

PathEditorField::PathEditorField(QWidget* parent) : QWidget(parent), m_comboBox(new CustomComboBox(this))
{
    m_comboBox->setEditable(true);
    m_comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Left to itself the box answers Return with two signals, and first swaps the text for an entry that
    // differs from it in case. Allowing duplicates stops the search for one; the filter does the rest.
    m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox->setDuplicatesEnabled(true);
    m_comboBox->installEventFilter(this);
    setFocusProxy(m_comboBox);

    auto* button = new QToolButton(this);
    button->setIcon(IconEngine::get(IconNames::dialogOk));
    button->setIconSize(IconSize(IconSize::Small));
    button->setAutoRaise(true);
    button->setFixedSize(m_comboBox->sizeHint().height(), m_comboBox->sizeHint().height());
    button->setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_comboBox, 1);
    layout->addWidget(button);

    connect(m_comboBox, &QComboBox::activated, this, &PathEditorField::_enter);
    connect(button, &QToolButton::clicked, this, &PathEditorField::finished);
}

void PathEditorField::setPath(const File& path)
{
    // An empty path leaves both the list and the typed text alone.
    if (path.isEmpty())
        return;

    // Searched by data and not by text, so a known path is found whatever the prefix, and is not
    // added twice.
    int index = m_comboBox->findData(path);
    if (index < 0) {
        index = m_comboBox->count();
        m_comboBox->addItem(m_lead + path, path);
    }
    m_comboBox->setCurrentIndex(index);
}

void PathEditorField::setPrefix(const QString& prefix)
{
    m_lead = prefix.isEmpty() ? QString() : prefix + "//";
    for (int index = 0; index < m_comboBox->count(); ++index)
        m_comboBox->setItemText(index, m_lead + m_comboBox->itemData(index).toString());
}

bool PathEditorField::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            _enter();
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

void PathEditorField::_enter()
{
    const QString text = m_comboBox->currentText();
    // With the lead "sftp//" the text "sftp///tmp" yields "/tmp", and "/tmp" typed without the
    // lead passes unchanged. An empty lead matches any text and removes nothing.
    emit pathEntered(text.startsWith(m_lead) ? text.mid(m_lead.size()) : text);
}

/*
 * Places widgets one below the other in a box, and enters the option widgets that it makes in a
 * list. A form holds just references and pointers, so it can be passed by value while the widgets
 * stay with their box. Rows of two columns share one grid, which is made when the first of them is
 * added.
 */
#include "options/OptionForm.h"

#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int spacing = 5;

} // namespace

OptionForm::OptionForm(OptionWidgetList& list, QWidget* box)
    : m_list(list), m_box(box), m_column(qobject_cast<QBoxLayout*>(box->layout()))
{
    // A box layout that is already there is continued, so several forms can fill the same page in
    // turn.
    if (!m_column) {
        m_column = new QVBoxLayout(box);
        m_column->setSpacing(spacing);
    }
}

OptionForm OptionForm::addGroup(const QString& title, int stretch)
{
    auto* group = new QGroupBox(title, m_box);
    add(group, stretch);
    return {m_list, group};
}

void OptionForm::add(QWidget* widget, int stretch)
{
    m_column->addWidget(widget, stretch);
}

void OptionForm::add(QLayout* layout)
{
    m_column->addLayout(layout);
}

void OptionForm::addRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    add(row);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
}

void OptionForm::addPair(QWidget* left, QWidget* right)
{
    // Two widgets fill a row of the grid, so a widget added alone would shift the pairs after it.
    _grid().addWidget(left);
    _grid().addWidget(right);
}

QLabel* OptionForm::addPair(const QString& label, QWidget* field)
{
    auto* caption = new QLabel(label, m_box);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(field);
    addPair(caption, field);
    return caption;
}

OptionCheckBox* OptionForm::checkBox(const QString& text, const QString& option, const QString& toolTip)
{
    return _enlist(new OptionCheckBox(text, m_box, option), toolTip);
}

OptionSpinBox* OptionForm::spinBox(const QString& option, const Range& range, const QString& toolTip)
{
    auto* spinBox = editor<OptionSpinBox>(option, toolTip);
    spinBox->setMinimum(range.minimum);
    spinBox->setMaximum(range.maximum);
    spinBox->setSuffix(range.suffix);
    return spinBox;
}

// The state is set at once because toggled() tells only of later changes.
void OptionForm::enableWith(QCheckBox* checkBox, QWidget* widget)
{
    widget->setEnabled(checkBox->isChecked());
    QObject::connect(checkBox, &QCheckBox::toggled, widget, &QWidget::setEnabled);
}

// The grid takes its place in the column at the first pair. A later pair joins it there, even if
// other widgets were added in between: pair, widget, pair shows both pairs above the widget.
GridLayout& OptionForm::_grid()
{
    if (!m_grid) {
        m_grid = new GridLayout;
        m_grid->setMaxCount(2);
        m_grid->setColumnStretch(1, 1);
        m_grid->setSpacing(spacing);
        add(m_grid);
    }
    return *m_grid;
}

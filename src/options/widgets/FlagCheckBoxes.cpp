/*
 * Keeps a map from bits to check boxes, from which a mask is put together and over which one is
 * spread.
 */
#include "options/widgets/FlagCheckBoxes.h"

#include <QCheckBox>
#include <QVBoxLayout>

FlagCheckBoxes::FlagCheckBoxes(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(5);
}

void FlagCheckBoxes::_addCheckBox(uint flag, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    connect(box, &QCheckBox::toggled, this, &FlagCheckBoxes::toggled);
    layout()->addWidget(box);
    m_boxes.insert(flag, box);
}

uint FlagCheckBoxes::_mask() const
{
    uint mask = 0;
    for (const auto [flag, box] : m_boxes.asKeyValueRange()) {
        if (box->isChecked())
            mask |= flag;
    }
    return mask;
}

void FlagCheckBoxes::_setMask(uint mask)
{
    // Bits without a box are lost: with boxes for 1 and 2, setting 5 reads back as 1. Each box
    // that changes emits toggled().
    for (const auto [flag, box] : m_boxes.asKeyValueRange())
        box->setChecked((mask & flag) != 0);
}

/*
 * Menu entries and enum values are matched by position. The index of a triggered action in its
 * group is cast to the enum, and the setters check the action at the index of the enum's value, so
 * the entries must keep the order of the enumerators.
 */
#include "dialogs/print/OptionMenu.h"

#include <QActionGroup>

namespace Print {

OptionMenu::OptionMenu(QWidget* parent)
    : QMenuBar(parent),
      Counter("Print::OptionMenu"),
      m_orientations(_addChoice(tr("Orientation"), {tr("Portrait"), tr("Landscape")})),
      m_pageModes(_addChoice(
          tr("Layout"), {tr("One Page Per Sheet"), tr("Two Pages Per Sheet"), tr("Four Pages Per Sheet")}))
{
    // triggered() follows a user's choice and not setChecked(), so the setters cause no signal.
    connect(m_orientations, &QActionGroup::triggered, this, [this](QAction* action) {
        emit orientationChanged(QPageLayout::Orientation(m_orientations->actions().indexOf(action)));
    });
    connect(m_pageModes, &QActionGroup::triggered, this, [this](QAction* action) {
        emit pageModeChanged(BasePrintHelper::PageMode(m_pageModes->actions().indexOf(action)));
    });
}

void OptionMenu::setOrientation(QPageLayout::Orientation orientation)
{
    m_orientations->actions().at(orientation)->setChecked(true);
}

void OptionMenu::setPageMode(BasePrintHelper::PageMode pageMode)
{
    m_pageModes->actions().at(pageMode)->setChecked(true);
}

QActionGroup* OptionMenu::_addChoice(const QString& title, const QStringList& entries)
{
    QMenu* menu = addMenu(title);
    auto* group = new QActionGroup(this);
    for (const QString& entry : entries)
        group->addAction(menu->addAction(entry))->setCheckable(true);
    // A group is exclusive by default, so checking another entry unchecks this one. first() needs
    // at least one entry.
    group->actions().first()->setChecked(true);
    return group;
}

} // namespace Print

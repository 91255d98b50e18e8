/*
 * Forwards reading and writing to the members in the order they were added, and reports their
 * changes as its own. A list is itself an option widget, so lists can be nested.
 */
#include "options/widgets/OptionWidgetList.h"

#include "foundation/DebugOutput.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

void OptionWidgetList::addOptionWidget(OptionWidget* widget)
{
    DebugOutput::trace(1, "OptionWidgetList::addOptionWidget - buddy: ",
                       widget->hasBuddy() ? widget->buddy()->metaObject()->className() : "none");

    m_members.append(widget);
    // The list's buddy is the context, so the connection ends with it. Members become connected
    // one by one during the first read, but _announce() stays silent until the whole list has been
    // read.
    widget->onModified(buddy(), [this, widget] {
        _announce();
        if (_connected() && DebugOutput::level() > 0)
            debugModification(*widget);
    });
}

void OptionWidgetList::clearOptionWidgets()
{
    DebugOutput::write("OptionWidgetList::clearOptionWidgets.\n");
    m_members.clear();
}

void OptionWidgetList::write(Options& options) const
{
    DebugOutput::write("OptionWidgetList::write\n");
    for (const OptionWidget* member : m_members)
        member->write(options);
}

bool OptionWidgetList::hasOtherEdits() const
{
    return std::ranges::any_of(m_members, &OptionWidget::hasOtherEdits);
}

int OptionWidgetList::checkBoxIndent()
{
    QStyleOptionButton box;
    box.rect = QRect(0, 0, 50, 50);
    // The style tells where the label starts inside a sample box.
    return QApplication::style()->subElementRect(QStyle::SE_CheckBoxContents, &box).left() - box.rect.left();
}

void OptionWidgetList::_read(const Options& options)
{
    DebugOutput::write("OptionWidgetList::read.\n");
    for (OptionWidget* member : std::as_const(m_members))
        member->read(options);
}

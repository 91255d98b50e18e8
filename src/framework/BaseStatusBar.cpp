/*
 * Builds a status bar from permanent widgets. Labels are also kept in a list, which gives them
 * their numbers, while a clock stays out of it and takes no number. The context menu comes from
 * the main window, which is asked for a new one each time.
 */
#include "framework/BaseStatusBar.h"

#include "foundation/DebugOutput.h"
#include "widgets/ClockLabel.h"
#include "widgets/TransitionWidget.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr int margin = 2;

} // namespace

BaseStatusBar::BaseStatusBar(QMainWindow* parent)
    : QStatusBar(parent), Counter("BaseStatusBar"), m_mainWindow(parent)
{
    DebugOutput::write("BaseStatusBar::BaseStatusBar.\n");
    // The main window is required, since contextMenuEvent() calls it without a check.
    Q_CHECK_PTR(parent);
    setSizeGripEnabled(false);
    setContentsMargins(contentsMargins() + QMargins(margin, 0, margin, 0));
}

void BaseStatusBar::addLabel(int stretch, bool animated)
{
    DebugOutput::write("BaseStatusBar::addLabel.\n");
    auto* label = new StatusBarLabel(this);
    if (!animated)
        label->transitionWidget().setTransitionEnabled(false);
    label->setMargin(margin);

    // A long message, such as a path, is cut off rather than left to widen the window.
    if (stretch > 0)
        label->setMinimumWidth(1);

    addPermanentWidget(label, stretch);
    m_labels << label;
}

void BaseStatusBar::addLabels(unsigned int count, int stretch, bool animated)
{
    for (unsigned int i = 0; i < count; ++i)
        addLabel(stretch, animated);
}

void BaseStatusBar::addClock()
{
    DebugOutput::write("BaseStatusBar::addClock.\n");
    addPermanentWidget(new ClockLabel(this));
}

// After addLabels(2), for example, 0 and 1 are valid. QList::at() does not extend the list.
StatusBarLabel& BaseStatusBar::label(int index) const
{
    return *m_labels.at(index);
}

void BaseStatusBar::contextMenuEvent(QContextMenuEvent* event)
{
    DebugOutput::write("BaseStatusBar::contextMenuEvent.\n");
    if (QMenu* menu = m_mainWindow->createPopupMenu()) {
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

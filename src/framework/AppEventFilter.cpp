/*
 * Restyles message boxes at the moment they are shown. The filter sees the Show event of the box
 * and that of the button box inside it separately: the first leaves "Close" as the one standard
 * button, the second moves the buttons below a line.
 */
#include "framework/AppEventFilter.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QMessageBox>

namespace {

void putBelowSeparator(QDialogButtonBox& buttons)
{
    constexpr int spacing = 5;
    constexpr int separatorRow = 2;

    QWidget* box = buttons.parentWidget();
    auto* grid = box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
    // Button boxes without a parent, or in a parent laid out otherwise, stay as they are.
    if (!grid)
        return;

    auto* separator = new QFrame(box);
    separator->setFrameStyle(QFrame::HLine);
    grid->setVerticalSpacing(spacing);
    // The buttons leave their old cell first; then the line takes row 2 and they take row 3, each
    // across all columns.
    grid->removeWidget(&buttons);
    grid->addWidget(separator, separatorRow, 0, 1, grid->columnCount());
    grid->addWidget(&buttons, separatorRow + 1, 0, 1, grid->columnCount());
    // A child added to a parent that is already visible stays hidden until it is shown.
    separator->show();
}

} // namespace

namespace Server {

AppEventFilter::AppEventFilter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool AppEventFilter::eventFilter(QObject* object, QEvent* event)
{
    // A spontaneous event is a box coming back from the task bar, which has its look already.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;

    if (auto* box = qobject_cast<QMessageBox*>(object))
        box->setStandardButtons(QMessageBox::Close);
    else if (auto* buttons = qobject_cast<QDialogButtonBox*>(object))
        putBelowSeparator(*buttons);
    // The event goes on to its object, which still has to handle being shown.
    return false;
}

} // namespace Server

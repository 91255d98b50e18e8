/*
 * install() gathers topics from a flat table of strings, and triggering the action opens a window
 * that is given the items and the title held at that moment. Each trigger makes another window, so
 * several can be open at once.
 */
#include "dialogs/HelpManager.h"

#include "dialogs/HelpDialog.h"
#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QAction>
#include <QApplication>

namespace Base {

HelpManager::HelpManager(QObject* parent)
    : QObject(parent),
      Counter("HelpManager"),
      m_displayAction(new QAction(this)),
      m_windowTitle(tr("Reference Manual"))
{
    DebugOutput::write("HelpManager::HelpManager.\n");
    m_displayAction->setIcon(IconEngine::get(IconNames::help));
    m_displayAction->setText(tr("%1 Handbook").arg(QCoreApplication::applicationName()));
    m_displayAction->setShortcut(QKeySequence::HelpContents);
    connect(m_displayAction, &QAction::triggered, this, &HelpManager::_display);
}

void HelpManager::install(const QStringList& table, bool clear)
{
    DebugOutput::write("HelpManager::install.\n");
    if (clear)
        m_items.clear();
    // Reads pairs: {"A", "a", "B"} gives one item, since at i = 2 there is no page left for "B". A
    // null page ends the table as well, while a page that is empty but not null is kept.
    for (qsizetype i = 0; i + 1 < table.size() && !table[i].isEmpty() && !table[i + 1].isNull(); i += 2)
        m_items << HelpItem(table[i], table[i + 1]);
}

void HelpManager::setWindowTitle(const QString& title)
{
    DebugOutput::write("HelpManager::setWindowTitle.\n");
    m_windowTitle = title;
    m_displayAction->setText(title);
}

void HelpManager::_display()
{
    DebugOutput::write("HelpManager::_display.\n");
    // It deletes itself on closing. As it is also the context of the connection below, that
    // connection ends with it, and it is not deleted twice.
    auto* dialog = new HelpDialog;
    dialog->setWindowTitle(m_windowTitle);
    dialog->setItems(m_items);
    dialog->centerOnWidget(QApplication::activeWindow()).show();

    // Without a parent it can go behind the main window, but nobody would delete it at exit.
    connect(this, &QObject::destroyed, dialog, [dialog] { delete dialog; });
}

} // namespace Base

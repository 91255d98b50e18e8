#pragma once

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

/// Shows @p window, and waits until it is on the screen.
[[nodiscard]] inline bool showExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window, 30'000);
}

inline void fillWith(QWidget& widget, const QColor& color)
{
    widget.setAutoFillBackground(true);
    widget.setPalette(QPalette(color, color));
}

/// Returns the texts of the entries that @p menu shows, with "-" for a separator.
[[nodiscard]] inline QStringList shownEntries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            entries.append(action->isSeparator() ? "-" : action->text());
    }
    return entries;
}

[[nodiscard]] inline QStringList checkedEntries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isChecked())
            entries.append(action->text());
    }
    return entries;
}

/// Opens @p menu, and clicks its entry number @p index.
inline void clickEntry(QMenu& menu, qsizetype index)
{
    menu.popup({100, 100});
    menu.setActiveAction(menu.actions().at(index));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(index)).center());
}

/// Moves the mouse to @p point of @p widget, with the left button down.
inline void dragTo(QWidget& widget, const QPoint& point, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(&widget, &move);
}

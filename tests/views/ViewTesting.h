#pragma once

#include "support/EntryModel.h"

#include <QAbstractItemView>
#include <QTest>

/// Shows @p window and waits until it takes keys.
[[nodiscard]] inline bool showActive(QWidget& window, QSize size = {400, 300})
{
    window.resize(size);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 60'000);
}

/// Returns the names of the wholly selected rows, in alphabetical order.
inline QString selectedNames(const QAbstractItemView& view)
{
    QStringList names = namesOf(view.selectionModel()->selectedRows()).split(' ');
    names.sort();
    return names.join(' ');
}

inline QString currentName(const QAbstractItemView& view)
{
    return namesOf({view.currentIndex()});
}

inline void clickRow(QAbstractItemView& view, const QModelIndex& index, Qt::KeyboardModifiers modifiers = {},
                     Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view.viewport(), button, modifiers, view.visualRect(index).center());
}

/// Moves the pointer within the viewport. QTest::mouseMove() would go through the window system, which takes
/// an unknown time.
inline void movePointer(QAbstractItemView& view, QPoint point, Qt::MouseButtons buttons = {})
{
    QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, buttons,
                     {});
    QCoreApplication::sendEvent(view.viewport(), &move);
}

#pragma once

#include <QPoint>
#include <QStringList>

#include <functional>

class QWidget;

/// What a user does with the pointer, and what a user reads.
namespace Gestures {

/// How long to wait for the screen or the disk, in milliseconds.
constexpr int patience = 30'000;

/// Shows @p window and waits until it is on the screen and has the focus.
[[nodiscard]] bool showActive(QWidget& window);

/// Runs @p open, which has to execute a menu. Clicks the entry that reads @p choice, or closes the menu
/// if there is none. Returns the entries as the user reads them.
QStringList useMenu(const std::function<void()>& open, const QString& choice = {});

/// The same for the menu that a right click at @p position of @p widget brings up.
QStringList useContextMenu(QWidget& widget, const QPoint& position, const QString& choice = {});

/// Drags with the screen's own pointer from the middle of @p source to @p position of @p target.
/// @p beforeDrop runs just before the button is released. Returns false when the drag does not get there.
[[nodiscard]] bool drag(QWidget& source, QWidget& target, const QPoint& position,
                        const std::function<void()>& beforeDrop = {});

/// Returns the texts of the labels that @p widget shows, in the order of their making. One that would be
/// taken for markup comes back as "(markup)".
[[nodiscard]] QStringList labelTexts(const QWidget& widget);

} // namespace Gestures

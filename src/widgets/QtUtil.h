#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

/// Places windows on the screen, and prepares fonts and outside text for display.
///
/// Centred positions are kept inside the free area of the screen concerned; what is too large for it
/// keeps its top-left corner there.
namespace QtUtil {

/// Returns the top-left corner that centres @p size on the mouse pointer.
[[nodiscard]] QPoint centerOnPointer(const QSize& size);

/// Returns the top-left corner that centres @p size on @p widget, or on the desktop if that is null.
[[nodiscard]] QPoint centerOnWidget(const QSize& size, const QWidget* widget);

/// Returns the top-left corner that centres @p size on the primary screen.
[[nodiscard]] QPoint centerOnDesktop(const QSize& size);

/// Moves @p widget, which may be null, to @p position, or higher if its bottom would leave the screen.
void moveWidget(QWidget* widget, QPoint position);

/// Centres @p widget on the mouse pointer, and returns it.
QWidget* centerOnPointer(QWidget* widget);

/// Centres @p widget on the window of its parent, or on the desktop if it has none, and returns it.
QWidget* centerOnParent(QWidget* widget);

/// Centres @p widget on the window of @p parent, or on the desktop if that is null, and returns it.
QWidget* centerOnParent(QWidget* widget, const QWidget* parent);

/// Centres @p widget on the primary screen, and returns it.
QWidget* centerOnDesktop(QWidget* widget);

/// Brings a minimised, hidden or covered window to the front, and returns it.
QWidget* uniconify(QWidget* widget);

/// Returns @p font at 1.4 times its point size.
[[nodiscard]] QFont titleFont(QFont font);

/// Returns the tool tip that shows @p text literally, even if it looks like HTML.
[[nodiscard]] QString plainToolTip(const QString& text);

/// Returns the label that shows @p text literally on an action, a button or a tab: "&" is doubled.
[[nodiscard]] QString withoutMnemonic(QString text);

} // namespace QtUtil

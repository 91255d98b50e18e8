#pragma once

class QWidget;

/// Makes a frameless window look like a popup menu of the current style.
namespace PopupLook {

/// Call this before the window is first shown.
void prepare(QWidget& window);

/// Call this from the window's resize event.
void updateMask(QWidget& window);

/// Call this from the window's paint event.
void paint(QWidget& window);

} // namespace PopupLook

#pragma once

#include <QSize>

class QWidget;

/// How the options want tool buttons to look. Where they leave it open, the widget's style decides.
namespace ToolButtonOptions {

[[nodiscard]] QSize iconSize(const QWidget& widget);
[[nodiscard]] Qt::ToolButtonStyle textPosition(const QWidget& widget);

} // namespace ToolButtonOptions

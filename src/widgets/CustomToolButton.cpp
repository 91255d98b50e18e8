/*
 * Paints a tool button whose label can be turned by a quarter, and takes its icon size and text
 * position from the options. rotate() records the rotation and turns the icon against it,
 * sizeHint() swaps width and height to suit, and paintEvent() draws the frame as it is and the
 * label turned.
 */
#include "widgets/CustomToolButton.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
#include "icons/IconEngine.h"
#include "widgets/ToolButtonOptions.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

int clockwiseDegrees(CustomToolButton::Rotation rotation)
{
    if (rotation == CustomToolButton::NoRotation)
        return 0;
    return rotation == CustomToolButton::Clockwise ? 90 : -90;
}

} // namespace

CustomToolButton::CustomToolButton(QWidget* parent) : QToolButton(parent), Counter("CustomToolButton")
{
    DebugOutput::write("CustomToolButton::CustomToolButton.\n");
    setAutoRaise(true);
    Singleton::followConfiguration(this, &CustomToolButton::_updateConfiguration);
}

CustomToolButton::~CustomToolButton()
{
    DebugOutput::write("CustomToolButton::~CustomToolButton.\n");
}

bool CustomToolButton::rotate(Rotation rotation)
{
    DebugOutput::write("CustomToolButton::rotate.\n");
    if (rotation == m_rotation)
        return false;

    // The icon is painted with the label, so it is turned the other way beforehand.
    const QTransform turn = QTransform().rotate(clockwiseDegrees(m_rotation) - clockwiseDegrees(rotation));
    // The turn above needs the old rotation, so this is set after it. From NoRotation to Clockwise
    // the icon turns by 0 - 90 = -90 degrees, and from Clockwise to CounterClockwise by 90 + 90 =
    // 180.
    m_rotation = rotation;
    setIcon(IconEngine::copy(icon(), [&turn](const QPixmap& pixmap) { return pixmap.transformed(turn); }));
    return true;
}

QSize CustomToolButton::sizeHint() const
{
    const QSize hint = QToolButton::sizeHint();
    return m_rotation == NoRotation ? hint : hint.transposed();
}

void CustomToolButton::paintEvent(QPaintEvent* event)
{
    if (m_rotation == NoRotation) {
        QToolButton::paintEvent(event);
        return;
    }

    QStyleOptionToolButton label;
    initStyleOption(&label);
    QStyleOptionToolButton bevel = label;
    bevel.text.clear();
    bevel.icon = QIcon();

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ToolButton, bevel);

    // The label is laid out lying down and then turned into place. On a button 30 wide and 100
    // high it measures 100 by 30; Clockwise starts it at (30, 0) and runs down, CounterClockwise
    // starts it at (0, 100) and runs up.
    label.rect = label.rect.transposed();
    painter.translate(m_rotation == Clockwise ? QPoint(width(), 0) : QPoint(0, height()));
    painter.rotate(clockwiseDegrees(m_rotation));
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);
}

void CustomToolButton::_updateConfiguration()
{
    DebugOutput::write("CustomToolButton::_updateConfiguration.\n");
    if (!m_updateFromOptions)
        return;

    setIconSize(ToolButtonOptions::iconSize(*this));
    setToolButtonStyle(ToolButtonOptions::textPosition(*this));
    // This comes last, because the size depends on both settings above.
    adjustSize();
}

#include "widgets/CustomToolButton.h"

#include "foundation/DebugOutput.h"
#include "foundation/Singleton.h"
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

QIcon turned(const QIcon& icon, int degrees, const QSize& fallbackSize)
{
    // A scalable icon lists no sizes.
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes.append(fallbackSize);

    QIcon result;
    for (const QSize& size : sizes) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const QIcon::State state : {QIcon::Off, QIcon::On})
                result.addPixmap(icon.pixmap(size, mode, state).transformed(QTransform().rotate(degrees)),
                                 mode, state);
        }
    }
    return result;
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
    const int degrees = clockwiseDegrees(m_rotation) - clockwiseDegrees(rotation);
    m_rotation = rotation;
    setIcon(turned(icon(), degrees, iconSize()));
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
    adjustSize();
}

/*
 * Keeps its colours as item data, so the list itself is their store; "New" and "Default" carry no
 * data, and colors() skips them. An entry the user picks reaches _updateActiveIndex(), which opens
 * the dialog for "New" and hands the outcome to selectColor(). addColors() rebuilds the whole
 * list.
 */
#include "widgets/ColorComboBox.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QColorDialog>
#include <QPainter>

namespace {

constexpr int newIndex = 0;
constexpr int defaultIndex = 1;
constexpr int swatchSize = 48;

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(swatchSize, swatchSize);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The painter has to let go of the pixmap before it is turned into the icon.
    painter.end();
    return pixmap;
}

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent), Counter("ColorComboBox")
{
    DebugOutput::write("ColorComboBox::ColorComboBox.\n");
    // activated() is sent for the user's choices, not for setCurrentIndex(), so selectColor()
    // cannot open the dialog.
    connect(this, &QComboBox::activated, this, &ColorComboBox::_updateActiveIndex);
    addColors({});
}

ColorSet ColorComboBox::colors() const
{
    DebugOutput::write("ColorComboBox::colors.\n");
    ColorSet colors;
    for (int index = 0; index < count(); ++index) {
        if (const auto color = itemData(index).value<QColor>(); color.isValid())
            colors.insert(color);
    }
    return colors;
}

QColor ColorComboBox::color() const
{
    return currentData().value<QColor>();
}

void ColorComboBox::addColors(const ColorSet& colors)
{
    DebugOutput::write("ColorComboBox::addColors.\n");
    clear();
    // These two entries must stay in this order, which newIndex and defaultIndex rely on.
    addItem(IconEngine::get(IconNames::add), tr("New"));
    addItem(swatch(Qt::transparent), tr("Default"));
    for (const QColor& color : colors)
        addColor(color);
}

void ColorComboBox::addColor(const QColor& color)
{
    DebugOutput::trace(1, "ColorComboBox::addColor - color: ", color.name());
    addItem(swatch(color), color.name(), color);
}

void ColorComboBox::selectColor(const QColor& color)
{
    DebugOutput::trace(1, "ColorComboBox::selectColor - color: ", color.name());
    if (!color.isValid()) {
        setCurrentIndex(defaultIndex);
        return;
    }

    // findData() returns -1 for a colour that is not listed yet. Looking first avoids a second
    // entry for the same colour.
    if (findData(color) < 0)
        addColor(color);
    setCurrentIndex(findData(color));
}

void ColorComboBox::_updateActiveIndex(int index)
{
    DebugOutput::trace(1, "ColorComboBox::_updateActiveIndex - index: ", index);
    if (index != newIndex)
        return;

    if (const QColor color = QColorDialog::getColor(Qt::white, this); color.isValid())
        m_lastColor = color;
    // After a cancelled dialog this selects the colour that was last picked in it, or "Default" if
    // there is none yet, so "New" does not stay selected.
    selectColor(m_lastColor);
}

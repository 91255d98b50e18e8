/*
 * Rebuilds its entries from the colour set whenever it is about to open, so a colour added in
 * between shows up the next time. A colour's entry has no text but carries the colour as data, and
 * paintEvent() draws the swatches over the finished menu. The choices end in the selected()
 * signal, except that a cancelled dialog sends nothing.
 */
#include "widgets/ColorMenu.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconNames.h"

#include <QColorDialog>
#include <QPainter>

namespace {

constexpr QMargins swatchMargins(10, 6, 11, 5);
constexpr qreal swatchRadius = 4;

} // namespace

ColorMenu::ColorMenu(QWidget* parent) : QMenu(parent), Counter("ColorMenu")
{
    DebugOutput::write("ColorMenu::ColorMenu.\n");
    connect(this, &QMenu::aboutToShow, this, &ColorMenu::_display);
}

void ColorMenu::add(const QColor& color)
{
    if (color.isValid())
        m_colors.insert(color);
}

void ColorMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (QAction* action : actions()) {
        if (const auto color = action->data().value<QColor>(); color.isValid()) {
            painter.setBrush(color);
            // Subtracting the margins shrinks the entry's rectangle: 100 by 30 pixels at (0, 0)
            // leave a swatch of 79 by 19 at (10, 6).
            painter.drawRoundedRect(actionGeometry(action) - swatchMargins, swatchRadius, swatchRadius);
        }
    }
}

void ColorMenu::_display()
{
    DebugOutput::write("ColorMenu::_display.\n");
    // Without this, each opening would append all entries again.
    clear();
    addAction(IconEngine::get(IconNames::add), tr("New"), this, &ColorMenu::_new);
    addAction(tr("Default"), this, &ColorMenu::_default);
    for (const QColor& color : m_colors)
        addAction(QString(), this, [this, color] { _selected(color); })->setData(color);
}

void ColorMenu::_new()
{
    DebugOutput::write("ColorMenu::_new.\n");
    if (const QColor color = QColorDialog::getColor(Qt::white, this); color.isValid()) {
        add(color);
        emit selected(color);
    }
}

void ColorMenu::_default()
{
    DebugOutput::write("ColorMenu::_default.\n");
    emit selected(QColor());
}

void ColorMenu::_selected(const QColor& color)
{
    DebugOutput::write("ColorMenu::_selected.\n");
    emit selected(color);
}

/*
 * Draws a button through the subclass's _paint(), which serves both paint events and the picture
 * of a drag. Hover events set the flag that _paintBackground() reads, and _drag() clears it once
 * the drag is over.
 */
#include "navigation/ItemButton.h"

#include "widgets/QtUtil.h"

#include <QDrag>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

ItemButton::ItemButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

bool ItemButton::event(QEvent* event)
{
    // The flag changes before the base class sees the event, so the repaint that WA_Hover brings
    // finds the new value.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        setMouseOver(event->type() == QEvent::HoverEnter);
    return QAbstractButton::event(event);
}

void ItemButton::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    _paint(painter);
}

void ItemButton::_paintBackground(QPainter& painter, bool selected) const
{
    if (!m_mouseOver && !selected)
        return;

    QStyleOptionViewItem option;
    option.initFrom(this);
    option.showDecorationSelected = true;
    // initFrom() derives the state from this widget, so both flags have to be set after it.
    option.state.setFlag(QStyle::State_MouseOver, m_mouseOver);
    option.state.setFlag(QStyle::State_Selected, selected);
    style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, m_view);
}

void ItemButton::_setLabel(const QString& label)
{
    m_label = label;
    setText(QtUtil::withoutMnemonic(label));
}

void ItemButton::_drag(QMimeData* mimeData, const QPoint& origin)
{
    // Sized in device pixels: a button of 100 by 20 at ratio 2 gets 200 by 40, but is still
    // painted in its own coordinates.
    QPixmap picture(size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        _paint(painter);
    }

    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(picture);
    drag->setHotSpot({origin.x(), 0});

    // The press ends here, outside the button: otherwise the release of a drop would count as a click.
    const QPointF outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, mapToGlobal(outside), Qt::LeftButton, {}, {});
    mouseReleaseEvent(&release);

    // exec() runs an event loop in which the button may be deleted, so it is touched afterwards
    // only if the pointer still holds.
    const QPointer self(this);
    drag->exec(Qt::CopyAction);
    if (self) {
        setMouseOver(false);
        update();
    }
}

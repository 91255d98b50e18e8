/*
 * Draws two opposite arcs, which a looping property animation turns through setAngle(). start()
 * waits out the delay on a single-shot timer, then _appear() runs the animation and shows the
 * widget; stop() ends both, whichever stage has been reached. An event filter on the parent puts
 * the widget back in its place after a resize. setAngle() and paintEvent() share the angle that
 * was last painted, which limits how often the arcs are redrawn.
 */
#include "widgets/BusyWidget.h"

#include "foundation/DebugOutput.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int radius = 18;
constexpr int thickness = 5;
/// Room for the outline.
constexpr int extraSize = 2;
constexpr int margin = 10;
constexpr int turnDuration = 2000;
/// At animation speed the arcs move less than a pixel a frame. Drawing them only each time they have
/// turned this far looks as smooth, and halves the repainting of whatever lies under them, which is
/// what the work they stand for pays while it lasts.
constexpr qreal turnBetweenFrames = 6;

/// A quarter of a ring around the origin, with rounded ends.
QPainterPath arcShape()
{
    const QRectF outer(-radius, -radius, 2 * radius, 2 * radius);
    const QRectF inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    const QRectF cap(0, 0, thickness, thickness);

    QPainterPath path(QPointF(radius, 0));
    // Positive angles run counter-clockwise from 3 o'clock. The outline follows the outer edge
    // from (18, 0) to (0, -18), rounds the upper end to (0, -13), returns along the inner edge to
    // (13, 0), and rounds the other end back to its start.
    path.arcTo(outer, 0, 90);
    path.arcTo(cap.translated(-thickness / 2.0, -radius), 90, 180);
    path.arcTo(inner, 90, -90);
    path.arcTo(cap.translated(radius - thickness, -thickness / 2.0), 180, 180);
    return path;
}

} // namespace

BusyWidget::BusyWidget(QWidget* parent, Position position)
    : QWidget(parent), Counter("BusyWidget"), m_position(position), m_animation(this, "angle", this)
{
    DebugOutput::write("BusyWidget::BusyWidget.\n");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedSize(sizeHint());
    // An explicit hide() keeps the widget from appearing together with its parent before start()
    // is called.
    hide();

    m_animation.setStartValue(0.0);
    m_animation.setEndValue(360.0);
    m_animation.setDuration(turnDuration);
    m_animation.setLoopCount(-1);

    m_delayTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, &BusyWidget::_appear);

    // The parent must not be null, as it is used here without a check.
    parent->installEventFilter(this);
    _updatePosition();
}

void BusyWidget::setAngle(qreal degrees)
{
    // When a turn starts over, the angle drops, say from 359 to 1. The distance to the painted
    // angle is then negative, and without this test the arcs would stand still for almost a whole
    // turn.
    const bool turnedBack = degrees < m_angle;
    m_angle = degrees;
    if (turnedBack || degrees - m_paintedAngle >= turnBetweenFrames)
        update();
}

void BusyWidget::setOpacity(int alpha)
{
    m_alpha = alpha;
    update();
}

QSize BusyWidget::sizeHint() const
{
    return {2 * radius + extraSize, 2 * radius + extraSize};
}

bool BusyWidget::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        _updatePosition();
    return QWidget::eventFilter(object, event);
}

void BusyWidget::start()
{
    DebugOutput::write("BusyWidget::start.\n");
    // Another start() during the wait does not prolong the delay.
    if (m_delayTimer.isActive())
        return;
    if (m_delay < 0)
        _appear();
    else
        m_delayTimer.start(m_delay);
}

void BusyWidget::stop()
{
    DebugOutput::write("BusyWidget::stop.\n");
    m_delayTimer.stop();
    m_animation.stop();
    hide();
}

void BusyWidget::paintEvent(QPaintEvent*)
{
    const auto translucent = [this](QPalette::ColorRole role) {
        QColor color = palette().color(role);
        color.setAlpha(m_alpha);
        return color;
    };

    m_paintedAngle = m_angle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(translucent(foregroundRole()));
    painter.setBrush(translucent(backgroundRole()));
    // The arcs turn about the centre of the middle pixel: with a width of 38, that is 19 + 0.5 =
    // 19.5.
    const QPoint middlePixel(width() / 2, height() / 2);
    painter.translate(middlePixel + QPointF(0.5, 0.5));

    static const QPainterPath shape = arcShape();
    painter.rotate(m_angle);
    painter.drawPath(shape);
    painter.rotate(180);
    painter.drawPath(shape);
}

void BusyWidget::_appear()
{
    m_animation.start();
    show();
    raise();
}

void BusyWidget::_updatePosition()
{
    if (!parentWidget())
        return;

    const QSize room = parentWidget()->size() - size();
    if (m_position == Center) {
        move(room.width() / 2, room.height() / 2);
        return;
    }

    const bool left = m_position == TopLeft || m_position == BottomLeft;
    const bool top = m_position == TopLeft || m_position == TopRight;
    // With 200 by 100 pixels to spare, BottomRight leads to (190, 90) and TopLeft to (10, 10).
    move(left ? margin : room.width() - margin, top ? margin : room.height() - margin);
}

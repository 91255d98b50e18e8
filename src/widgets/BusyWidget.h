#pragma once

#include "foundation/Counter.h"

#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

/// Two turning arcs over a corner of the parent, which tell that work is going on.
///
/// They appear only after a short delay, so that quick work does not make them flash, and they let
/// the mouse through.
class BusyWidget : public QWidget, public Counter
{
    Q_OBJECT
    Q_PROPERTY(qreal angle READ angle WRITE setAngle)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    enum Position
    {
        Center,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };

    BusyWidget(QWidget* parent, Position position);

    /// Sets the time from start() to the appearance. With a negative one, start() shows at once.
    void setDelay(int milliseconds) { m_delay = milliseconds; }

    [[nodiscard]] qreal angle() const { return m_angle; }
    void setAngle(qreal degrees);

    /// The alpha of the arcs, from 0 to 255.
    [[nodiscard]] qreal opacity() const { return m_alpha; }
    void setOpacity(int alpha);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _appear();
    void _updatePosition();

    Position m_position;
    int m_delay = 200;
    int m_alpha = 150;
    qreal m_angle = 0;
    qreal m_paintedAngle = 0;
    QTimer m_delayTimer;
    QPropertyAnimation m_animation;
};

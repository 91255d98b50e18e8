#pragma once

#include "foundation/Counter.h"

#include <QTimer>
#include <QWidget>

/// A tool-tip window that can hold any widgets. It appears after a delay beside the item under the
/// pointer, follows it from item to item without a new delay, and goes when it leaves the parent.
class BaseToolTipWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    /// The side of the item on which the tip goes, if the screen has room there.
    enum Position
    {
        LEFT,
        RIGHT,
        TOP,
        BOTTOM
    };

    /// @p parent is the widget whose items the tip describes.
    explicit BaseToolTipWidget(QWidget* parent);

    /// Says whether tips are wanted at all. This is not the enabled state that every widget has.
    void setEnabled(bool enabled);

    /// Says whether the tip goes to the pointer rather than to the middle of the item.
    void setFollowMouse(bool follow) { m_followMouse = follow; }

    void setPosition(Position position) { m_position = position; }

    /// Sets the delay in milliseconds; a negative one is ignored.
    void setDefaultDelay(int delay);

    /// Sets the rectangle of the item described, in global coordinates.
    void setIndexRect(const QRect& rect);

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void hide();

    /// Shows the tip now, provided that the pointer is still over the item.
    void show();

    /// Shows the tip in @p delay milliseconds or, when that is negative, after the default delay.
    void showDelayed(int delay = -1);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _appear();
    void _adjustPosition();
    void _updateConfiguration();

    bool m_enabled = false;
    bool m_followMouse = false;
    int m_defaultDelay = 1000;
    Position m_position = BOTTOM;
    QRect m_indexRect;
    QTimer m_showTimer;

    /// Runs for a moment after a visible tip was hidden; meanwhile the next one needs no delay.
    QTimer m_hiddenTimer;
};

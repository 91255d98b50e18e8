#pragma once

#include "foundation/Counter.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QDialog;

/// Takes over the mouse when its button is clicked, and reads the screen's colour under the pointer.
class ColorGrabObject : public QObject, public Counter
{
    Q_OBJECT

public:
    explicit ColorGrabObject(QAbstractButton* parent);
    ~ColorGrabObject() override;

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    /// Sent on each move with the left button down, and on its release, which ends the picking.
    void colorSelected(const QColor& color);

private:
    void _grabColor();
    void _clearCapture();
    void _selectColorAt(const QPoint& position);

    /// Holds the mouse, out of sight.
    QPointer<QDialog> m_captureWindow;
};

#pragma once

#include "foundation/Counter.h"

#include <QColor>
#include <QToolButton>

/// A button after whose click the user picks a colour anywhere on the screen.
class ColorGrabButton : public QToolButton, public Counter
{
    Q_OBJECT

public:
    explicit ColorGrabButton(QWidget* parent = nullptr);

signals:
    void colorSelected(const QColor& color);
};

#pragma once

#include "foundation/Counter.h"
#include "navigation/path/PathEditorButton.h"

/// The arrow at the start of the location bar that stands for the components left out.
class PathEditorMenuButton : public PathEditorButton, private Counter
{
    Q_OBJECT

public:
    explicit PathEditorMenuButton(QWidget* parent);

    void updateMinimumSize();

protected:
    void _paint(QPainter& painter) const override;
};

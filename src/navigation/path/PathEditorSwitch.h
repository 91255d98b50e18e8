#pragma once

#include "foundation/Counter.h"
#include "navigation/path/PathEditorButton.h"

/// The empty end of the location bar. Under the pointer it shows a text cursor, since a click there turns
/// the bar into a text field.
class PathEditorSwitch : public PathEditorButton, private Counter
{
    Q_OBJECT

public:
    explicit PathEditorSwitch(QWidget* parent);

protected:
    void _paint(QPainter& painter) const override;
};

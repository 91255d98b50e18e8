/*
 * Leaves the picking to a ColorGrabObject that it owns, and passes its signal on.
 */
#include "widgets/ColorGrabButton.h"

#include "widgets/ColorGrabObject.h"

ColorGrabButton::ColorGrabButton(QWidget* parent) : QToolButton(parent), Counter("ColorGrabButton")
{
    connect(new ColorGrabObject(this), &ColorGrabObject::colorSelected, this,
            &ColorGrabButton::colorSelected);
}

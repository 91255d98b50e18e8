#pragma once

#include "widgets/AnimatedLabel.h"

/// Shows the date and the time, to the minute.
class ClockLabel : public AnimatedLabel
{
    Q_OBJECT

public:
    explicit ClockLabel(QWidget* parent = nullptr);
};

#pragma once

#include "widgets/AnimatedLabel.h"

/// A label of the status bar. Its text is shown literally, and can be painted at once, for a caller that
/// goes on with long work.
class StatusBarLabel : public AnimatedLabel
{
    Q_OBJECT

public:
    explicit StatusBarLabel(QWidget* parent = nullptr);

public slots:
    void setText(const QString& text, bool update = true);

    /// Paints the text before it returns, without running the event loop.
    void setTextAndUpdate(const QString& text);
};

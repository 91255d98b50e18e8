#pragma once

#include "foundation/Counter.h"

#include <QLabel>

class TransitionWidget;

/// A label that cross-fades from one text to the next.
class AnimatedLabel : public QLabel, public Counter
{
    Q_OBJECT

public:
    explicit AnimatedLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~AnimatedLabel() override;

    [[nodiscard]] TransitionWidget& transitionWidget() const { return *m_transition; }

public slots:
    void setText(const QString& text);
    void clear();

private:
    TransitionWidget* m_transition;
};

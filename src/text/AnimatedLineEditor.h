#pragma once

#include "text/LineEditor.h"

#include <QTimeLine>

class TransitionWidget;

/// A line editor that cross-fades when its text is replaced or cleared.
class AnimatedLineEditor : public LineEditor
{
    Q_OBJECT

public:
    explicit AnimatedLineEditor(QWidget* parent = nullptr);
    ~AnimatedLineEditor() override;

    [[nodiscard]] TransitionWidget* transitionWidget() const { return m_transition; }

public slots:
    void setText(const QString& text) override;
    void clear() override;

protected:
    /// Repaints the editor at every frame, for subclasses that animate their own painting.
    [[nodiscard]] QTimeLine& timeLine() { return m_timeLine; }

private:
    void _updateConfiguration();

    TransitionWidget* m_transition;
    QTimeLine m_timeLine;
};
